package playroom;

/** A host for the bridge's test: it counts one call, throws in another and lacks the rest. */
public final class HostActivity {
    static int goBackCalls;

    public static void GoBack() { goBackCalls++; }
    public static void BannerHide() { throw new IllegalStateException(); }
}
