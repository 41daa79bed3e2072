package com.cellbreak.plugins;

import android.app.Activity;
import android.content.ActivityNotFoundException;
import android.content.Intent;
import android.net.Uri;

import org.libsdl.app.SDLActivity;

/**
 * The mail composer the game asks for by name: sendEmail opens the player's mail app with the
 * recipient, the subject, and a body naming the game's package and version (as the desktop's
 * mailto: link does). The values go into the intent as
 * data fields (the address through a "mailto:" Uri built by Uri.fromParts, which escapes it), never
 * into a command, so no text can change what is done.
 */
public final class MailComposer {
    private static final MailComposer INSTANCE = new MailComposer();

    private MailComposer() {}

    public static MailComposer instance() {
        return INSTANCE;
    }

    public void sendEmail(String subject, String packageName, String version, String to) {
        final Activity activity = (Activity) SDLActivity.getContext();
        if (activity == null || to == null) return;
        final Intent intent = new Intent(Intent.ACTION_SENDTO, Uri.fromParts("mailto", to, null));
        intent.putExtra(Intent.EXTRA_SUBJECT, subject);
        intent.putExtra(Intent.EXTRA_TEXT, "App: " + packageName + "\nVersion: " + version + "\n\n");
        activity.runOnUiThread(() -> {
            try {
                activity.startActivity(Intent.createChooser(intent, subject));
            } catch (ActivityNotFoundException e) {
                // No mail app: nothing to open.
            }
        });
    }
}
