package playroom;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Where the user keeps things, by the XDG conventions. */
final class UserFolders {
    private UserFolders() {}

    static Path data() { return fromEnvironment("XDG_DATA_HOME", home().resolve(".local/share")); }

    static Path pictures() {
        final String key = "XDG_PICTURES_DIR=";
        Path list = fromEnvironment("XDG_CONFIG_HOME", home().resolve(".config")).resolve("user-dirs.dirs");
        try {
            for (String line : Files.readAllLines(list))
                if (line.startsWith(key))
                    return home().resolve(
                        line.substring(key.length()).trim().replace("\"", "").replace("$HOME", home().toString()));
        } catch (IOException noList) {
            // Then it is the usual folder.
        }
        return home().resolve("Pictures");
    }

    private static Path home() { return fromEnvironment("HOME", Path.of(System.getProperty("user.home"))); }

    private static Path fromEnvironment(String variable, Path otherwise) {
        String value = System.getenv(variable);
        return value != null && value.startsWith("/") ? Path.of(value) : otherwise;
    }
}
