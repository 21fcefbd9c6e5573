package playroom;

/** The command line. */
final class Options {
    static final String USAGE = "Usage: playroom [--size WxH] [--fullscreen] [--help]\n"
                                + "  --size WxH    the window's size in pixels (default 1136x640)\n"
                                + "  --fullscreen  fill the screen\n"
                                + "  --help        show this text\n"
                                + "The left mouse button is a finger; Escape goes back.\n";

    private static final int SMALLEST_SIDE = 64;
    private static final int LARGEST_SIDE = 8192;

    int width = 1136;
    int height = 640;
    boolean fullscreen;
    boolean help;

    /** Throws an IllegalArgumentException that says what is wrong. */
    static Options parse(String[] arguments) {
        Options options = new Options();
        for (int i = 0; i < arguments.length; i++) {
            switch (arguments[i]) {
            case "--size": options.setSize(++i < arguments.length ? arguments[i] : ""); break;
            case "--fullscreen": options.fullscreen = true; break;
            case "--help": options.help = true; break;
            default: throw new IllegalArgumentException("unknown option " + arguments[i] + " (try --help)");
            }
        }
        return options;
    }

    private void setSize(String size) {
        if (size.matches("[0-9]{1,5}x[0-9]{1,5}")) {
            String[] sides = size.split("x");
            width = Integer.parseInt(sides[0]);
            height = Integer.parseInt(sides[1]);
            if (Math.min(width, height) >= SMALLEST_SIDE && Math.max(width, height) <= LARGEST_SIDE) return;
        }
        throw new IllegalArgumentException("--size needs WxH, each from " + SMALLEST_SIDE + " to " + LARGEST_SIDE +
                                           ", not \"" + size + "\"");
    }
}
