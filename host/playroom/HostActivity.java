package playroom;

import java.nio.file.Path;
import java.util.concurrent.locks.LockSupport;

/** Loads the game, runs its frames on a GL thread, and answers what it asks of its host. */
public final class HostActivity implements Runnable {
    // What nativePollEvents returns; 0 is nothing.
    private static final int MINIMISED = 1;
    private static final int RESTORED = 2;
    private static final int CLOSED = 3;

    private static final Path DATA_FOLDER = UserFolders.data().resolve("playroom");
    private static final Gallery PAINTINGS = new Gallery(
        UserFolders::pictures, failure -> complain("cannot put the painting into the Pictures folder: " + failure));
    private static volatile boolean goBackAsked;

    private final Options options;
    private final int[] surfaceAttributes = nativeSurfaceAttributes();
    private int exitStatus = 1;

    private HostActivity(Options options) { this.options = options; }

    public static void main(String[] arguments) throws InterruptedException {
        try {
            System.exit(play(Options.parse(arguments)));
        } catch (IllegalArgumentException badOption) {
            complain(badOption.getMessage());
            System.exit(2);
        }
    }

    private static int play(Options options) throws InterruptedException {
        if (options.help) {
            System.out.print(Options.USAGE);
            return 0;
        }
        System.loadLibrary("playroom");
        HostActivity activity = new HostActivity(options);
        Thread glThread = new Thread(activity, "GL");
        glThread.start();
        glThread.join();
        PAINTINGS.finish(); // A painting kept just before the window closed still arrives.
        return activity.exitStatus;
    }

    @Override
    public void run() {
        try {
            nativeLaunch(options.width, options.height, options.fullscreen, surfaceAttributes,
                         System.getProperty("playroom.assets"), DATA_FOLDER.toString());
            runFrames();
            exitStatus = 0;
        } catch (IllegalStateException failure) {
            complain(failure.getMessage());
        } finally {
            nativeShutDown();
        }
    }

    private static void runFrames() {
        long last = System.nanoTime();
        while (handleWindowEvents()) {
            if (goBackAsked) {
                goBackAsked = false;
                myCppFunction();
            }
            long now = System.nanoTime();
            if (!nativeFrame((now - last) * 1e-9)) return;
            last = now;
            // Where the display paces the frames, nothing is left to wait for.
            LockSupport.parkNanos(now + (long)(nativeFrameInterval() * 1e9) - System.nanoTime());
        }
    }

    /** False once the window has been closed. */
    private static boolean handleWindowEvents() {
        for (int event; (event = nativePollEvents()) != 0;) {
            if (event == MINIMISED) nativeBackground();
            if (event == RESTORED) nativeForeground();
            if (event == CLOSED) return false;
        }
        return true;
    }

    private static void complain(String problem) { System.err.println("playroom: " + problem); }

    // The game calls these by name.

    public static void GoBack() { goBackAsked = true; }

    public static void ImageAddInJava() { PAINTINGS.add(DATA_FOLDER.resolve("screeshot.png")); }

    // This host has no ads, no store page and nothing to share with, and needs no permission to write a picture.
    public static void IntertialCall() {}
    public static void BannerShow_Header() {}
    public static void BannerHide() {}
    public static void RateGame() {}
    public static void Share() {}
    public static void ImagePermission() {}

    /** Returns the game to its chooser. */
    private static native void myCppFunction();

    private static native int[] nativeSurfaceAttributes();

    /** Opens the window and starts the game, or throws an IllegalStateException that says why not. */
    private static native void nativeLaunch(int width, int height, boolean fullscreen, int[] surfaceAttributes,
                                            String assetFolder, String dataFolder);
    private static native int nativePollEvents();
    private static native void nativeBackground();
    private static native void nativeForeground();

    /** False once the game has ended. */
    private static native boolean nativeFrame(double seconds);
    private static native double nativeFrameInterval();
    private static native void nativeShutDown();
}
