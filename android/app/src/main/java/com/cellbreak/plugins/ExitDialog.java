package com.cellbreak.plugins;

import android.app.Activity;
import android.app.AlertDialog;

import org.libsdl.app.SDLActivity;

/**
 * The exit dialog the game asks for by name: CreateExitDialog builds it once, ShowExitDialog shows
 * it. "Yes" finishes the activity (SDL then ends the game's main loop); "No" closes the dialog.
 * The game calls from its own thread, so the dialog is built and shown on the UI thread.
 */
public final class ExitDialog {
    private static final ExitDialog INSTANCE = new ExitDialog();
    private AlertDialog dialog;

    private ExitDialog() {}

    public static ExitDialog instance() {
        return INSTANCE;
    }

    public void CreateExitDialog() {
        final Activity activity = (Activity) SDLActivity.getContext();
        if (activity == null) return;
        activity.runOnUiThread(() -> {
            if (dialog != null) return;
            dialog = new AlertDialog.Builder(activity)
                    .setMessage("Exit the game?")
                    .setCancelable(true)
                    .setPositiveButton("Yes", (d, which) -> activity.finish())
                    .setNegativeButton("No", (d, which) -> d.dismiss())
                    .create();
        });
    }

    public void ShowExitDialog() {
        final Activity activity = (Activity) SDLActivity.getContext();
        if (activity == null) return;
        activity.runOnUiThread(() -> {
            if (dialog == null) CreateExitDialog();
            if (dialog != null && !dialog.isShowing()) dialog.show();
        });
    }
}
