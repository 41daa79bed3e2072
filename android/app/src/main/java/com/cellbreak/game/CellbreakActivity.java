package com.cellbreak.game;

import org.libsdl.app.SDLActivity;

/** The game's activity: SDL's, loading SDL2 and the game (libmain.so, built from the CMake project). */
public class CellbreakActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }
}
