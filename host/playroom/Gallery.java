package playroom;

import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Keeps the child's paintings. */
final class Gallery {
    private Gallery() {}

    /** Copies the painting into the folder, under the first name that is free. */
    static void add(Path painting, Path folder) throws IOException {
        if (!Files.isDirectory(folder)) Files.createDirectories(folder);
        for (int number = 1;; number++) {
            try {
                Files.copy(painting, folder.resolve("Playroom painting " + number + ".png"));
                return;
            } catch (FileAlreadyExistsException taken) {
                // Try the next.
            }
        }
    }
}
