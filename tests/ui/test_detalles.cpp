// What the details panel works out for a game: the version selector's items
// and the slot each stands for, the preview file and slideshow order, and the
// extras buttons.
#include "base_temporal.h"
#include "catalogue/juegos.h"
#include "i18n/idiomas.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/detalles.h"

#include <gtest/gtest.h>

namespace {

// Flags ORed into a slot's nref above the record index, which the list check below takes out with
// the 0xFFFF mask.
constexpr int32_t es = 0x10000, de = 0x40000, fr = 0x80000, it = 0x100000;
constexpr int32_t no_scummvm = 0x800000;

// Catalogue and options are shared globals, so they are reset both before and after each test and
// no test sees another's games or chosen version.
struct Detalles : ::testing::Test {
    base_temporal base;
    void SetUp() override {
        vaciar_catalogo();
        opciones = tipo_opciones{};
    }
    void TearDown() override {
        vaciar_catalogo();
        opciones = tipo_opciones{};
    }
    // A version record; its dir is its name, so the accessors show which
    // record they read.
    int32_t version(const QString& nombre, const QString& original = "Original") {
        tipo_games_ref r;
        r.nombre_original = original;
        r.nombre = nombre;
        r.dir = nombre;
        games_final_ref.push_back(r);
        return int32_t(games_final_ref.size() - 1);
    }
    // Takes the next free game index from total_juegos and fills slots 1 to 4 of ref from refs;
    // ref[0] is left alone, and an all-zero refs leaves the game without versions.
    int juego(const QString& nombre, std::array<int32_t, 4> refs = {}) {
        const int n = total_juegos++;
        tipo_final& g = games_final[size_t(n)];
        g.nombre = nombre;
        g.dir = nombre;
        g.image_name = nombre;
        for (size_t s = 0; s < 4; ++s)
            g.ref[s + 1].nref = refs[s];
        return n;
    }
    // Writes a placeholder screenshot at extras/imgs/<name>_<number>.png; only its existence
    // matters.
    void captura(const QString& nombre, int k) const {
        base.escribir("extras/imgs/" + nombre + "_" + calc_image_num(k) + ".png", "png");
    }
};

} // namespace

TEST(DetallesNumeros, ScreenshotNumberHasThreeDigitsAtLeast) {
    // Numbers are zero-padded to three digits; from 1000 on they are written in full.
    const std::pair<int, const char*> casos[] = {{0, "000"},   {7, "007"},   {9, "009"},
                                                 {10, "010"},  {42, "042"},  {99, "099"},
                                                 {100, "100"}, {999, "999"}, {1000, "1000"}};
    for (const auto& [k, texto] : casos)
        EXPECT_EQ(calc_image_num(k), texto) << k;
}

TEST_F(Detalles, VersionListSlotsAndLanguagePreselection) {
    const int32_t v_es = version("Monkey ES", "Monkey Island"), v_de = version("Monkey DE"),
                  v_cd = version("Monkey CD"), v_it = version("Monkey IT"),
                  v_de2 = version("Monkey DE 2");
    const int a = juego("A", {v_es | es, v_de | de, v_cd | no_scummvm, 0});
    // Slot 1 is flagged, slot 3 empty: the items skip ranuras.
    const int b = juego("B", {v_cd | no_scummvm, v_de | de, 0, v_it | it});
    const int c = juego("C", {0, v_de | de, 0, 0}); // no slot 1: no versions at all
    const int d = juego("D", {v_cd | no_scummvm, 0, 0, 0});
    const int e = juego("E", {v_de | de, v_de2 | de, 0, 0});
    const int f = juego("F", {v_es | fr, 0, 0, 0});

    struct caso {
        int n, motor, idioma;
        std::vector<int> ranuras;
        int elegido;
    };
    // Traced for game b under ScummVM: slot 1 holds a no_scummvm record and is dropped, slot 3 is
    // empty, so the items are slots 0, 2 and 4; German matches slot 2, which is item 1, so elegido
    // is an item index, not a slot. Under N64 the flag drops nothing, giving slots 0, 1, 2 and 4.
    const caso casos[] = {
        {a, motor_msdos_, idioma_aleman, {0, 1, 2, 3}, 2},
        {a, motor_msdos_, idioma_ingles, {0, 1, 2, 3}, 0},
        {a, motor_msdos_, idioma_espanol, {0, 1, 2, 3}, 1},
        {a, motor_win98, idioma_italiano, {0, 1, 2, 3}, 0},
        {a, motor_scummvm, idioma_aleman, {0, 1, 2}, 2},
        {b, motor_scummvm, idioma_aleman, {0, 2, 4}, 1},
        {b, motor_scummvm, idioma_italiano, {0, 2, 4}, 2},
        {b, motor_n64, idioma_frances, {0, 1, 2, 4}, 0},
        {c, motor_msdos_, idioma_aleman, {}, 0},
        {d, motor_scummvm, idioma_espanol, {0}, 0},
        {d, motor_snes, idioma_espanol, {0, 1}, 0},
        {e, motor_msdos_, idioma_aleman, {0, 1, 2}, 2}, // the last match wins
        {f, motor_msdos_, idioma_frances, {0, 1}, 1},
    };
    // Game c lists nothing because slot 1 is empty even though slot 2 holds a German version; game
    // f shows the language comes from the flag in the ref, since the record named for Spanish but
    // flagged fr is chosen for French.
    for (const caso& k : casos) {
        SCOPED_TRACE(testing::Message() << "game " << games_final[size_t(k.n)].nombre.toStdString()
                                        << " system " << k.motor << " language " << k.idioma);
        const tipo_lista_versiones l = lista_versiones(k.n, k.motor, k.idioma);
        std::vector<int> ranuras;
        for (const tipo_item_version& item : l.items)
            ranuras.push_back(item.slot);
        EXPECT_EQ(ranuras, k.ranuras);
        EXPECT_EQ(l.elegido, k.elegido);
        // The selector is shown only when there is a choice, two items or more; game d under
        // ScummVM has just one.
        EXPECT_EQ(l.visible(), k.ranuras.size() > 1);
        if (l.items.empty())
            continue;
        // Item 0 is the game itself, under slot 1's original name.
        EXPECT_EQ(
            l.items[0].texto,
            games_final_ref[size_t(games_final[size_t(k.n)].ref[1].nref & 0xFFFF)].nombre_original);
        // Whatever item is chosen, the accessors read the version it names.
        for (const tipo_item_version& item : l.items) {
            // Slot 0 reads the game's own dir; any other slot reads its record, whose dir equals
            // its name and so the item text.
            opciones.version = item.slot;
            EXPECT_EQ(juego_dir(k.n), item.slot == 0 ? games_final[size_t(k.n)].dir : item.texto);
        }
    }
}

TEST_F(Detalles, SlideshowRunsThroughTheScreenshotsAndBackToTheFirst) {
    const int dos = juego("dos"), una = juego("una"), ninguna = juego("ninguna");
    captura("dos", 0);
    captura("dos", 1);
    captura("dos", 3); // after a gap: never reached
    captura("una", 0);

    // The preview starts at screenshot 000 of the game's image name, not blurred, with the
    // slideshow on.
    const tipo_vista_previa v = vista_previa(dos, motor_msdos_);
    EXPECT_EQ(v.fichero, main_config.dir_imgs + "dos_000.png");
    EXPECT_TRUE(v.diapositivas);
    EXPECT_FALSE(v.borrosa);

    // Starts from the shown screenshot 0 and feeds each step's image_num back in as the next
    // current one, checking the file path of every step.
    auto orden = [](int n, int pasos) {
        std::vector<int> r;
        int k = 0;
        for (int i = 0; i < pasos; ++i) {
            const tipo_paso_diapositivas p = paso_diapositivas(n, k);
            EXPECT_TRUE(p.existe);
            EXPECT_EQ(p.fichero, ruta_captura(n, p.image_num));
            r.push_back(k = p.image_num);
        }
        return r;
    };
    // From 1 the next number, 2, has no file, so the step goes back to 0: 1, 0, 1, 0, 1. A game
    // with only screenshot 0 stays on 0.
    EXPECT_EQ(orden(dos, 5), (std::vector<int>{1, 0, 1, 0, 1}));
    EXPECT_EQ(orden(una, 3), (std::vector<int>{0, 0, 0}));

    // Without any screenshot there is neither a preview file nor a step.
    EXPECT_TRUE(vista_previa(ninguna, motor_msdos_).fichero.isEmpty());
    EXPECT_FALSE(paso_diapositivas(ninguna, 0).existe);
}

TEST_F(Detalles, PreviewFollowsTheChosenVersionAndIsBlurredWhenItIsMissing) {
    const int32_t alt = version("Alemana");
    games_final_ref[size_t(alt)].image_alt = "aleman";
    const int n = juego("propia", {alt | de, 0, 0, 0});
    // Only slot 1 is marked mal here, the slot shown when opciones.version is 1.
    games_final[size_t(n)].ref[1].mal = true;
    captura("propia", 0);
    captura("aleman", 0);

    opciones.version = 0;
    tipo_vista_previa v = vista_previa(n, motor_msdos_);
    EXPECT_EQ(v.fichero, main_config.dir_imgs + "propia_000.png");
    EXPECT_FALSE(v.borrosa);

    // With the version chosen, its image_alt name replaces the game's for both the preview and the
    // slideshow, and the mal mark on that slot blurs it.
    opciones.version = 1;
    v = vista_previa(n, motor_msdos_);
    EXPECT_EQ(v.fichero, main_config.dir_imgs + "aleman_000.png");
    EXPECT_TRUE(v.borrosa);
    EXPECT_TRUE(v.diapositivas);
    EXPECT_EQ(paso_diapositivas(n, 0).fichero, main_config.dir_imgs + "aleman_000.png");
}

TEST_F(Detalles, QmxPreviewIsOnePictureBlurredByTheMachinesOwnFlag) {
    const int n = juego("Pac-Man");
    games_final[size_t(n)].dir = "pacman";
    games_final[size_t(n)].motor = uint8_t(motor_qmx);
    // Without the file under qmx/preview there is nothing to show.
    EXPECT_TRUE(vista_previa(n, motor_qmx).fichero.isEmpty());

    base.escribir("qmx/preview/pacman.png", "png");
    for (bool mal : {false, true}) {
        games_final[size_t(n)].mal = mal;
        const tipo_vista_previa v = vista_previa(n, motor_qmx);
        // The path is built from dir_qmx with a backslash while the file was written in host form;
        // blurring follows the game's own mal flag, and a QMX preview is a single picture.
        EXPECT_EQ(v.fichero, dir_qmx + "preview\\pacman.png");
        EXPECT_EQ(v.borrosa, mal);
        EXPECT_FALSE(v.diapositivas);
    }
}

TEST_F(Detalles, ExtrasButtonsFollowTheVersionButMapsCompanyAndYearDoNot) {
    const int32_t alt = version("Otra");
    games_final_ref[size_t(alt)].guia = "otra.txt";
    const int n = juego("juego", {alt, 0, 0, 0});
    tipo_final& g = games_final[size_t(n)];
    g.manual = "manual.pdf";
    g.map = "mapa.png";
    g.company = "Lucas";
    g.year = "1990";

    opciones.version = 0;
    // With version 0 the buttons follow the game: manual and map set, no guide.
    tipo_extras x = extras_de(n);
    EXPECT_TRUE(x.manual);
    EXPECT_FALSE(x.guia);
    EXPECT_TRUE(x.mapa);
    EXPECT_EQ(x.company, "Lucas");
    EXPECT_EQ(x.year, "1990");

    opciones.version = 1; // the version has a guide and no manual
    // With version 1 manual and guide come from the version record, which has only a guide, while
    // map, company and year stay the game's.
    x = extras_de(n);
    EXPECT_FALSE(x.manual);
    EXPECT_TRUE(x.guia);
    EXPECT_TRUE(x.mapa);
    EXPECT_EQ(x.company, "Lucas");
}
