/*
 * Tests for cambiar_ini, fichero_de_selector and cambiar_config_bsnes. Each test writes a config
 * file into a temporary base, calls the setter, and compares the bytes read back. cambiar_ini
 * takes a numeric selector that picks the file, then a section, a key and a value. A matching line
 * is replaced in place, a new key is added to its section, and a missing section is appended at
 * the end.
 */
#include "base_temporal.h"
#include "launch/ini_config.h"
#include "settings/config.h"

#include <gtest/gtest.h>

namespace {

// The fixture owns a temporary base, which writes, reads and checks files by relative path and
// exposes its Windows form. scummvm() reads back the file that selector 1 edits.
struct CambiarIni : ::testing::Test {
    base_temporal base;
    QByteArray scummvm() const { return base.leer("extras/config/scummvm.ini"); }
};

} // namespace

TEST_F(CambiarIni, ReplacesInPlaceAddsToSectionAndAppendsSections) {
    base.escribir("extras/config/scummvm.ini",
                  "; comment\r\n[ScummVM]\r\nFullScreen = false\r\nmute=true\r\n\r\n"
                  "[other]\nfullscreen=keep\n");
    // "FullScreen = false" under [ScummVM] matches "fullscreen" in "scummvm" regardless of case
    // and spaces. It is rewritten as "fullscreen=true", in the caller's spelling and with no
    // spaces. The fullscreen key under [other] is untouched.
    cambiar_ini(1, "scummvm", "fullscreen", "true");
    // A new key goes after the section's last line, before the blank line that ends the section,
    // and gets CR LF.
    cambiar_ini(1, "scummvm", "extrapath", "Z:\\base\\extras\\mt32");
    // No [monkey] section exists, so one is appended after the LF-only [other] lines with CR LF
    // ends. The quotes and backslashes in the value are written verbatim.
    cambiar_ini(1, "monkey", "path", "\"C:\\games\\monkey\\\"");
    cambiar_ini(1, "monkey", "empty", "");
    EXPECT_EQ(scummvm(), QByteArray("; comment\r\n[ScummVM]\r\nfullscreen=true\r\nmute=true\r\n"
                                    "extrapath=Z:\\base\\extras\\mt32\r\n\r\n[other]\n"
                                    "fullscreen=keep\n[monkey]\r\npath=\"C:\\games\\monkey\\\"\r\n"
                                    "empty=\r\n"));
}

TEST_F(CambiarIni, SelectorsWithoutAFileAndMissingFilesDoNothing) {
    base.escribir("extras/config/scummvm.ini", "[a]\r\n");
    // Selectors that name no file leave scummvm.ini as it was.
    for (int selector : {0, 6, 7, 8, 9, 11, 253})
        cambiar_ini(selector, "a", "k", "v");
    EXPECT_EQ(scummvm(), QByteArray("[a]\r\n"));
    // Selector 2 names apple2.ini. Because that file is absent, it is not created.
    cambiar_ini(2, "a", "k", "v"); // apple2.ini does not exist
    EXPECT_FALSE(base.existe("extras/config/apple2.ini"));
}

TEST_F(CambiarIni, FixedSelectorsNameTheirFiles) {
    // Selectors 10 and 254 build paths from the base's Windows form with backslashes. Selectors
    // 255 and 5 take their paths from main_config.
    EXPECT_EQ(fichero_de_selector(10), base.windows + "extras\\rmg\\Config\\GLideN64.ini");
    EXPECT_EQ(fichero_de_selector(254), base.windows + "extras\\dosboxgs\\dosbox.conf");
    EXPECT_EQ(fichero_de_selector(255), main_config.config_qmx);
    EXPECT_EQ(fichero_de_selector(5), main_config.config_atarise);
}

TEST_F(CambiarIni, AresLinesReplacedWithoutRegardToCase) {
    base.escribir("extras/config/ares.bml",
                  "Audio\n  Mute: false\n  Driver: x\nOther\n    mute: true\n  MUTE:1");
    // Every line containing the pattern, compared without case, is replaced whole. This includes
    // the line under Other with deeper indentation and the last line with no newline. The file
    // comes back with CR LF after every line.
    cambiar_config_bsnes("  Mute:", "  Mute: true");
    EXPECT_EQ(base.leer("extras/config/ares.bml"),
              QByteArray("Audio\r\n  Mute: true\r\n  Driver: x\r\nOther\r\n  Mute: true\r\n"
                         "  Mute: true\r\n"));
    // No match still writes the file back with CR LF ends.
    base.escribir("extras/config/ares.bml", "a\nb\n");
    cambiar_config_bsnes("zzz", "x");
    EXPECT_EQ(base.leer("extras/config/ares.bml"), QByteArray("a\r\nb\r\n"));
}

TEST_F(CambiarIni, AresFileMissingIsLeftAlone) {
    // With no config file to edit, none is created.
    cambiar_config_bsnes(" Saves:", "x");
    EXPECT_FALSE(base.existe("extras/config/ares.bml"));
}
