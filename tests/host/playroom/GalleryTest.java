package playroom;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.stream.Stream;

/** The gallery in a real folder. Its worker is held up where that shows what the game may do in the meantime. */
final class GalleryTest {
    public static void main(String[] arguments) throws Exception {
        Path root = Files.createTempDirectory("gallery");
        try {
            keepsEachPaintingAsItWasWhenAskedAndOverwritesNothing(root);
            reportsWhatItCannotReadOrWrite(root);
        } finally {
            try (Stream<Path> all = Files.walk(root)) {
                for (Path path : all.sorted(Comparator.reverseOrder()).toList()) Files.delete(path);
            }
        }
    }

    private static void keepsEachPaintingAsItWasWhenAskedAndOverwritesNothing(Path root) throws Exception {
        List<IOException> failures = Collections.synchronizedList(new ArrayList<>());
        Path painting = root.resolve("screeshot.png");
        Path pictures = Files.createDirectory(root.resolve("Pictures"));
        Files.writeString(pictures.resolve("Playroom painting 2.png"), "kept before");
        CountDownLatch go = new CountDownLatch(1);
        Gallery gallery = new Gallery(() -> {
            try {
                go.await(10, TimeUnit.SECONDS);
            } catch (InterruptedException stopped) {
                Thread.currentThread().interrupt();
            }
            return pictures;
        }, failures::add);

        // The game saves twice in a row, writing over the same file.
        Files.writeString(painting, "first");
        gallery.add(painting);
        Files.writeString(painting, "second");
        gallery.add(painting);
        check(!Files.exists(pictures.resolve("Playroom painting 1.png")), "no copy before the worker goes on");

        go.countDown();
        gallery.finish();
        check(Files.readString(pictures.resolve("Playroom painting 1.png")).equals("first"), "the first as it was");
        check(Files.readString(pictures.resolve("Playroom painting 2.png")).equals("kept before"), "2 untouched");
        check(Files.readString(pictures.resolve("Playroom painting 3.png")).equals("second"), "the second after it");
        check(failures.isEmpty(), "no failures, but " + failures);
    }

    private static void reportsWhatItCannotReadOrWrite(Path root) throws Exception {
        List<IOException> failures = Collections.synchronizedList(new ArrayList<>());
        Path notAFolder = Files.writeString(root.resolve("not a folder"), "");
        Gallery gallery = new Gallery(() -> notAFolder, failures::add);
        gallery.add(root.resolve("never saved.png"));
        check(failures.size() == 1, "a missing painting is reported at once");
        gallery.add(root.resolve("screeshot.png"));
        gallery.finish();
        check(failures.size() == 2, "a folder that cannot be made is reported");
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }
}
