package playroom;

import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.function.Consumer;
import java.util.function.Supplier;

/** Keeps the child's paintings. One worker copies them, in the order given, so the game never waits for a disk. */
final class Gallery {
    private final Supplier<Path> folder;
    private final Consumer<IOException> failed;
    private final ExecutorService worker = Executors.newSingleThreadExecutor(task -> new Thread(task, "Gallery"));

    /** The folder is looked up for each copy, on the worker. */
    Gallery(Supplier<Path> folder, Consumer<IOException> failed) {
        this.folder = folder;
        this.failed = failed;
    }

    /** Reads the painting at once, for the game may write the next one over it, and leaves the copy to the worker. */
    void add(Path painting) {
        try {
            byte[] picture = Files.readAllBytes(painting);
            worker.execute(() -> {
                try {
                    keep(picture);
                } catch (IOException failure) {
                    failed.accept(failure);
                }
            });
        } catch (IOException failure) {
            failed.accept(failure);
        }
    }

    /** Waits a while for the copies that were asked for, and takes no more. */
    void finish() throws InterruptedException {
        worker.shutdown();
        worker.awaitTermination(10, TimeUnit.SECONDS);
    }

    /** Under the first name that is free. */
    private void keep(byte[] picture) throws IOException {
        Path into = folder.get();
        if (!Files.isDirectory(into)) Files.createDirectories(into);
        for (int number = 1;; number++) {
            Path copy = into.resolve("Playroom painting " + number + ".png");
            try {
                Files.write(copy, picture, StandardOpenOption.CREATE_NEW);
                return;
            } catch (FileAlreadyExistsException taken) {
                // Try the next.
            } catch (IOException failure) {
                Files.deleteIfExists(copy); // Rather no picture than half of one.
                throw failure;
            }
        }
    }
}
