// The details panel in the real main window: version selector, setup
// picture, preview slideshow, blurred and QMX previews, extras buttons.
// With TARNYX_CAPTURAS set to a folder, the window is also saved there with a
// present and with a missing game's preview.
#include "abridor_prueba.h"
#include "muestras_detalles.h"
#include "ventanas.h"

#include "catalogue/juegos.h"
#include "guion.h"
#include "i18n/idiomas.h"
#include "launch/ejecutar.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "ui/desenfoque.h"
#include "ui/detalles.h"
#include "ui/idioma_ventanas.h"

#include <QDir>
#include <QTest>
#include <QTimer>

namespace {

// Language and ScummVM flags ORed into a slot's nref above the record index.
constexpr int32_t es = 0x10000, de = 0x40000, no_scummvm = 0x800000;

// Every test gets the Ventanas setup followed by crear before it fills its own catalogue.
struct DetallesVentana : Ventanas {
    void SetUp() override {
        Ventanas::SetUp();
        crear();
    }
    // Like a plain version record but with a dir of its own, so path checks can tell the record's
    // folder from its name.
    int32_t version(const QString& nombre, const QString& dir,
                    const QString& original = "Original") {
        tipo_games_ref r;
        r.nombre_original = original;
        r.nombre = nombre;
        r.dir = dir;
        games_final_ref.push_back(r);
        return int32_t(games_final_ref.size() - 1);
    }
    // Writes the four nrefs into slots 1 to 4; ref[0] is not touched.
    void refs(int n, std::array<int32_t, 4> nrefs) {
        for (size_t s = 0; s < 4; ++s)
            games_final[size_t(n)].ref[s + 1].nref = nrefs[s];
    }
    // Writes a real image under the host side of the temporary base, creating its folders first
    // since QImage::save does not make them.
    void guardar(const QString& relativo, const QImage& img) const {
        const QString ruta = base->host + relativo;
        QDir().mkpath(QFileInfo(ruta).path());
        ASSERT_TRUE(img.save(ruta));
    }
    // Screenshot k of an image name, in the extras/imgs naming the details code reads.
    void imagen(const QString& nombre, int k, const QImage& img) const {
        guardar("extras/imgs/" + nombre + "_" + calc_image_num(k) + ".png", img);
    }
    // Selects the game's row by program; a game not listed gives a negative row and stops the
    // helper.
    void elegir(int n) {
        const int fila = fila_de(n);
        ASSERT_GE(fila, 0);
        elegir_fila(fila);
    }
    // A click on the game's grid row, as the user makes it.
    void pulsar_fila(int n) {
        const int fila = fila_de(n);
        ASSERT_GE(fila, 0);
        // The click goes to the viewport at the centre of the row's first cell, in the viewport
        // coordinates visualRect gives.
        const QRect r = f1->StringGrid1->visualRect(f1->StringGrid1->model()->index(fila, 0));
        QTest::mouseClick(f1->StringGrid1->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Clicking an already checked radio button changes nothing, so another one is checked first:
    // RadioButton1 when the target is RadioButton3, RadioButton3 for any other.
    void sistema(QRadioButton* boton) {
        if (boton->isChecked())
            (boton == f1->RadioButton3 ? f1->RadioButton1 : f1->RadioButton3)->click();
        boton->click();
    }
    // The picture shown, or, without one, what the preview area shows.
    QImage vista() const {
        const QPixmap p = f1->Image1->pixmap();
        return p.isNull() ? f1->Image1->grab().toImage() : p.toImage();
    }
    // The centre pixel, enough for single-colour screenshots.
    QColor color_vista() const {
        const QImage v = vista();
        return v.pixelColor(v.width() / 2, v.height() / 2);
    }
    QStringList textos_combo() const {
        QStringList r;
        for (int i = 0; i < f1->ComboBox1->count(); ++i)
            r << f1->ComboBox1->itemText(i);
        return r;
    }
};

// Alpha is masked off so only colour counts; a null image does not count as black.
bool negra(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return !img.isNull();
}

// Brings everything to one format so pictures from files, grabs and the blur compare pixel for
// pixel.
QImage rgb(const QImage& img) {
    return img.convertToFormat(QImage::Format_RGB888);
}

} // namespace

TEST_F(DetallesVentana, VersionSelectorPreselectsTheInterfaceLanguageAndHidesScummVMOnlyVersions) {
    const int a = juego("Monkey");
    games_final[size_t(a)].scumm = true; // listed under MS-DOS and ScummVM
    refs(a,
         {version("Monkey ES", "MONKEYES", "Monkey Island") | es,
          version("Monkey DE", "MONKEYDE") | de, version("Monkey CD", "MONKEYCD") | no_scummvm, 0});
    const int otro = juego("Other");
    const int zak = juego("Zak", motor_scummvm);
    listar();

    struct caso {
        int idioma;
        int elegido;
    };
    // Another game is chosen first each time so that choosing Monkey rebuilds its list under the
    // new language: German preselects item 2, Spanish item 1, English with no flagged match item
    // 0.
    for (const caso& c :
         {caso{idioma_aleman, 2}, caso{idioma_ingles, 0}, caso{idioma_espanol, 1}}) {
        idioma_ind = uint8_t(c.idioma);
        elegir(otro);
        EXPECT_FALSE(f1->ComboBox1->isVisibleTo(f1.get()));
        elegir(a);
        EXPECT_TRUE(f1->ComboBox1->isVisibleTo(f1.get()));
        EXPECT_EQ(textos_combo(),
                  (QStringList{"Monkey Island", "Monkey ES", "Monkey DE", "Monkey CD"}));
        EXPECT_EQ(f1->ComboBox1->currentIndex(), c.elegido) << c.idioma;
        EXPECT_EQ(opciones.version, c.elegido);
    }

    // The switch to ScummVM selects the first row, the game already shown:
    // its list stays as it was. Chosen again, the game lists no version that
    // ScummVM must not offer.
    idioma_ind = idioma_aleman;
    sistema(f1->RadioButton3);
    ASSERT_EQ(opciones.juego_actual, a);
    // The list built under MS-DOS, with the no_scummvm version, is still there after the switch.
    EXPECT_EQ(f1->ComboBox1->count(), 4);
    elegir(zak);
    elegir(a);
    EXPECT_TRUE(f1->ComboBox1->isVisibleTo(f1.get()));
    // Rebuilt under ScummVM the CD version is left out, and German is still item 2.
    EXPECT_EQ(textos_combo(), (QStringList{"Monkey Island", "Monkey ES", "Monkey DE"}));
    EXPECT_EQ(f1->ComboBox1->currentIndex(), 2);
}

TEST_F(DetallesVentana, SetupPictureFollowsTheGameAndTheChosenVersion) {
    const int con = juego("Alpha"), sin = juego("Beta"), por_version = juego("Gamma");
    const int scumm = juego("Delta", motor_scummvm);
    games_final[size_t(con)].setup = "SETUP.EXE";
    games_final[size_t(scumm)].setup = "SETUP.EXE";
    const int32_t v = version("Gamma CD", "GAMMACD");
    games_final_ref[size_t(v)].setup = "INSTALL.EXE";
    refs(por_version, {v, 0, 0, 0});
    listar();

    elegir(con);
    // Image7, the setup picture, shows only when the chosen game or version has a setup program:
    // Alpha has one, Beta none, Gamma only through the version in slot 1.
    EXPECT_TRUE(f1->Image7->isVisibleTo(f1.get()));
    elegir(sin);
    EXPECT_FALSE(f1->Image7->isVisibleTo(f1.get()));
    elegir(por_version);
    EXPECT_FALSE(f1->Image7->isVisibleTo(f1.get()));
    f1->ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(opciones.version, 1);
    EXPECT_TRUE(f1->Image7->isVisibleTo(f1.get()));
    f1->ComboBox1->setCurrentIndex(0);
    EXPECT_FALSE(f1->Image7->isVisibleTo(f1.get()));

    // Only MS-DOS games offer their setup program when selected.
    sistema(f1->RadioButton3);
    // A ScummVM game keeps it hidden even with a setup program set.
    elegir(scumm);
    EXPECT_FALSE(f1->Image7->isVisibleTo(f1.get()));
}

TEST_F(DetallesVentana, SlideshowTurnsEveryTwoSecondsAndStartsAgainAtTheFirst) {
    const int dos = juego("Dos"), una = juego("Una"), ninguna = juego("Ninguna");
    const QColor rojo(200, 0, 0), verde(0, 200, 0), azul(0, 0, 200);
    // Single-colour screenshots let the centre pixel tell which one is shown.
    imagen("DOS", 0, captura_lisa(rojo));
    imagen("DOS", 1, captura_lisa(verde));
    imagen("UNA", 0, captura_lisa(azul));
    // image_name is set to the game's dir, the name the files above use.
    for (int n : {dos, una, ninguna})
        games_final[size_t(n)].image_name = games_final[size_t(n)].dir;
    listar();

    elegir(dos);
    EXPECT_EQ(color_vista(), rojo);
    EXPECT_TRUE(f1->Timer1->isActive());
    EXPECT_EQ(f1->Timer1->interval(), 2000);
    // One real step of the timer, then the rest at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return color_vista() == verde; }, 3000));
    std::vector<QColor> orden;
    for (int i = 0; i < 3; ++i) {
        // Calling the timer slot directly steps the slideshow without waiting: from green the next
        // number has no file, so it goes back to red.
        f1->Timer1Timer();
        orden.push_back(color_vista());
    }
    EXPECT_EQ(orden, (std::vector<QColor>{rojo, verde, rojo}));

    elegir(una);
    EXPECT_EQ(color_vista(), azul);
    // With one screenshot a step stays on it.
    f1->Timer1Timer();
    EXPECT_EQ(color_vista(), azul);
    EXPECT_EQ(f1->image_num, 0);

    // Without screenshots the area is black at the label's size and the timer is stopped.
    elegir(ninguna);
    EXPECT_TRUE(negra(vista()));
    EXPECT_EQ(vista().size(), f1->Image1->size());
    EXPECT_FALSE(f1->Timer1->isActive());
}

TEST_F(DetallesVentana, MissingGameShowsItsScreenshotsBlurred) {
    // The true last argument marks the game mal, as the QMX test below shows by clearing mal to
    // get the plain picture.
    const int presente = juego("Present"), ausente = juego("Absent", 0, 1, true);
    const QImage escena = captura_escena(QColor(70, 110, 190), "TEST");
    for (int n : {presente, ausente}) {
        games_final[size_t(n)].image_name = "escena";
    }
    imagen("escena", 0, escena);
    listar();

    elegir(presente);
    EXPECT_EQ(rgb(vista()), rgb(escena));
    elegir(ausente);
    // The missing game's picture is exactly desenfocar of the file; the timer still runs and each
    // step keeps it blurred.
    EXPECT_EQ(rgb(vista()), desenfocar(escena));
    EXPECT_TRUE(f1->Timer1->isActive());
    f1->Timer1Timer();
    EXPECT_EQ(rgb(vista()), desenfocar(escena));
}

TEST_F(DetallesVentana, QmxPreviewDoesNotCycleAndIsBlurredWhenTheRomIsMissing) {
    const int pac = juego("Pac-Man", motor_qmx, 0, true), sin = juego("Galaga", motor_qmx, 0);
    games_final[size_t(pac)].dir = "pacman";
    games_final[size_t(sin)].dir = "galaga";
    const QImage escena = captura_escena(QColor(20, 20, 60), "PAC-MAN");
    guardar("qmx/preview/pacman.png", escena);
    listar();
    // RadioButton4 switches the list to QMX, whose preview lives under qmx/preview, named by dir.
    sistema(f1->RadioButton4);

    elegir(pac);
    // Blurred because the game is mal, and a single QMX picture never starts the timer.
    EXPECT_EQ(rgb(vista()), desenfocar(escena));
    EXPECT_FALSE(f1->Timer1->isActive());
    games_final[size_t(pac)].mal = false;
    // A click on the current row refreshes the preview, now plain since mal was cleared.
    pulsar_fila(pac);
    EXPECT_EQ(rgb(vista()), rgb(escena));
    EXPECT_FALSE(f1->Timer1->isActive());

    elegir(sin);
    EXPECT_TRUE(negra(vista()));
}

TEST_F(DetallesVentana, ClickOnTheCurrentRowRestartsTheSlideshowAndKeepsTheVersion) {
    const int n = juego("Indy");
    const int32_t v = version("Indy CD", "INDYCD", "Indy Disk");
    games_final_ref[size_t(v)].image_alt = "indycd";
    // Slot 1 is Spanish, slot 2 the CD record whose image_alt names the screenshots.
    refs(n, {version("Indy ES", "INDYES") | es, v, 0, 0});
    const QColor rojo(200, 0, 0), verde(0, 200, 0);
    imagen("indycd", 0, captura_lisa(rojo));
    imagen("indycd", 1, captura_lisa(verde));
    listar();
    idioma_ind = idioma_ingles;

    elegir(n);
    // English finds no flagged slot, so item 0, the game itself, is chosen.
    ASSERT_EQ(f1->ComboBox1->currentIndex(), 0);
    EXPECT_TRUE(negra(vista())); // the game itself has no screenshots
    // Item 2 is slot 2, the CD record: its image_alt screenshots show, and one step reaches the
    // second.
    f1->ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(color_vista(), rojo);
    f1->Timer1Timer();
    EXPECT_EQ(color_vista(), verde);

    idioma_ind = idioma_espanol; // a rebuilt list would now preselect item 1
    // A click on the current row restarts the slideshow from screenshot 0 without rebuilding the
    // selector, so index 2 and opciones.version survive the language change.
    pulsar_fila(n);
    EXPECT_EQ(color_vista(), rojo);
    EXPECT_EQ(f1->image_num, 0);
    EXPECT_TRUE(f1->Timer1->isActive());
    EXPECT_EQ(f1->ComboBox1->currentIndex(), 2);
    EXPECT_EQ(opciones.version, 2);
}

// The press on another row fills the details; its release does not decode
// and blur the picture a second time, nor restart the slideshow. A click on
// the current row refreshes once.
TEST_F(DetallesVentana, AClickOnAnotherRowFillsTheDetailsOnce) {
    const int presente = juego("Alpha"), ausente = juego("Beta", 0, 1, true);
    for (int n : {presente, ausente})
        games_final[size_t(n)].image_name = "escena";
    imagen("escena", 0, captura_escena(QColor(70, 110, 190), "TEST"));
    imagen("escena", 1, captura_lisa(QColor(0, 200, 0)));
    listar();
    elegir(presente);

    QWidget* zona = f1->StringGrid1->viewport();
    const auto centro = [&](int n) {
        return f1->StringGrid1->visualRect(f1->StringGrid1->model()->index(fila_de(n), 0)).center();
    };
    // Press and release are sent apart to tell what each one does.
    QTest::mousePress(zona, Qt::LeftButton, {}, centro(ausente));
    EXPECT_EQ(opciones.juego_actual, ausente);
    // cacheKey identifies the pixmap; an equal key after the release means the preview was not
    // made again.
    const qint64 tras_pulsar = f1->Image1->pixmap().cacheKey();
    f1->image_num = 1; // as after a step of the slideshow
    QTest::mouseRelease(zona, Qt::LeftButton, {}, centro(ausente));
    EXPECT_EQ(f1->Image1->pixmap().cacheKey(), tras_pulsar) << "the preview was made again";
    EXPECT_EQ(f1->image_num, 1) << "the slideshow started again";

    // A full click on what is now the current row makes a new pixmap and puts the slideshow back
    // at 0.
    QTest::mouseClick(zona, Qt::LeftButton, {}, centro(ausente));
    EXPECT_NE(f1->Image1->pixmap().cacheKey(), tras_pulsar);
    EXPECT_EQ(f1->image_num, 0);
}

TEST_F(DetallesVentana, ExtrasButtonsOpenEveryFileAndOfferTheExtrasOfAMissingOne) {
    abridor_prueba abridor;
    const int n = juego("Loom"), solo = juego("Solo");
    tipo_final& g = games_final[size_t(n)];
    g.manual = "loom1.pdf$loom2.pdf";
    g.guia = "loom.txt";
    g.map = "mapa.png";
    g.company = "Lucasfilm";
    g.year = "1990";
    base->escribir("extras/manual/loom1.pdf", "pdf");
    base->escribir("extras/manual/loom2.pdf", "pdf");
    base->escribir("extras/walk/loom.txt", "txt");
    games_final[size_t(solo)].manual = "solo.pdf";
    listar();

    elegir(n);
    // Label3 and Label4 carry company and year.
    EXPECT_EQ(f1->Label3->text(), "Lucasfilm");
    EXPECT_EQ(f1->Label4->text(), "1990");
    for (QWidget* w : {(QWidget*)f1->Image4, (QWidget*)f1->Image3, (QWidget*)f1->Image5})
        EXPECT_TRUE(w->isVisibleTo(f1.get())) << w->objectName().toStdString();

    // Image4 opens each "$"-separated manual and Image3 the guide, three files in all.
    QTest::mouseClick(f1->Image4, Qt::LeftButton);
    QTest::mouseClick(f1->Image3, Qt::LeftButton);
    const QString b = base->host + "extras/";
    EXPECT_EQ(abridor.esperar(3),
              (QStringList{b + "manual/loom1.pdf", b + "manual/loom2.pdf", b + "walk/loom.txt"}));
    EXPECT_TRUE(guion.dialogos_descarga.isEmpty());

    // The map is missing: the extras of this game are offered (declined here).
    QTest::mouseClick(f1->Image5, Qt::LeftButton);
    // The offer records kind 2, the kind that fetched the extras archive in the download dialog
    // test.
    EXPECT_EQ(guion.dialogos_descarga, (QList<int>{2}));

    // Solo has only a manual, so guide and map buttons hide and the company label empties; its
    // missing manual is offered too, and nothing new reaches the opener, whose total stays three.
    elegir(solo);
    EXPECT_TRUE(f1->Image4->isVisibleTo(f1.get()));
    EXPECT_FALSE(f1->Image3->isVisibleTo(f1.get()));
    EXPECT_FALSE(f1->Image5->isVisibleTo(f1.get()));
    EXPECT_TRUE(f1->Label3->text().isEmpty());
    QTest::mouseClick(f1->Image4, Qt::LeftButton);
    EXPECT_EQ(guion.dialogos_descarga, (QList<int>{2, 2}));
    EXPECT_EQ(abridor.esperar(3).size(), 3);
}

TEST_F(DetallesVentana, ScummVMStartsTheVersionTheSelectorShowsWhenSlotOneIsSkipped) {
    // ScummVM here is a script that writes down its arguments; as a native
    // program in the package's place it gets host paths.
    base->escribir("extras/scummvm/scummvm.exe",
                   "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/argumentos.txt\"\n");
    // The script must be executable to start in the ScummVM program's place.
    QFile::setPermissions(base->host + "extras/scummvm/scummvm.exe",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    crc32_revisado[motor_scummvm] = true;

    const int n = juego("Monkey", motor_scummvm);
    // Slot 1 is flagged no_scummvm and left out, so selector item 1 is slot 2, which German
    // preselects.
    refs(n, {version("Monkey CD", "MONKEYCD", "Monkey Island") | no_scummvm,
             version("Monkey DE", "MONKEYDE") | de, 0, 0});
    listar();
    idioma_ind = idioma_aleman;
    sistema(f1->RadioButton3);
    elegir(n);
    ASSERT_EQ(textos_combo(), (QStringList{"Monkey Island", "Monkey DE"}));
    ASSERT_EQ(f1->ComboBox1->currentText(), "Monkey DE");

    // Removes the previous record, clears estoy_ejecutando before each launch, then waits up to
    // five seconds for the script's file and a short while more for its write to end.
    auto lanzar = [&] {
        QFile::remove(base->host + "extras/scummvm/argumentos.txt");
        estoy_ejecutando = false;
        form_principal_execute();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return base->existe("extras/scummvm/argumentos.txt"); }, 5000));
        QTest::qWait(100);
        return QString::fromUtf8(base->leer("extras/scummvm/argumentos.txt")).split(u'\n');
    };
    // A host path, in the system's own form.
    const auto ruta = [&](const char* d) { return QDir::toNativeSeparators(base->host + d); };
    QStringList args = lanzar();
    // The launch must use the selected item's record, MONKEYDE, with German, not the record in
    // slot 1.
    EXPECT_TRUE(args.contains("--path=" + ruta("MONKEYDE"))) << args.join(' ').toStdString();
    EXPECT_TRUE(args.contains("--language=de")) << args.join(' ').toStdString();

    f1->ComboBox1->setCurrentIndex(0);
    // Item 0 is the game itself: its own folder and English.
    args = lanzar();
    EXPECT_TRUE(args.contains("--path=" + ruta("MONKEY"))) << args.join(' ').toStdString();
    EXPECT_TRUE(args.contains("--language=en")) << args.join(' ').toStdString();
    // Neither launch may have shown a message or error.
    EXPECT_EQ(guion.mensajes(), 0) << guion.errores.join('\n').toStdString();
}

// The main window with a present game's preview and with a missing game's
// blurred one. With TARNYX_CAPTURAS set, saved there as details-present.png
// and details-missing.png.
TEST_F(DetallesVentana, Screenshots) {
    elegir_idioma(idioma_ingles);
    const char* nombres[] = {"Cosmic Drift",   "Dungeon of Mirrors", "Harbor Tycoon",
                             "Iron Fleet",     "Moonlight Manor",    "Neon Racer",
                             "Pixel Knights",  "Puzzle Towers",      "Rune Quest Chronicles",
                             "Sky Hopper",     "Star Courier",       "The Curse of Eldoria",
                             "Tiny Tank Wars", "Underground Express"};
    int i = 0;
    // Fourteen games with varied values, every fifth from the third on with a CD.ISO; the
    // constants below pick Eldoria and Moonlight Manor by their position in nombres.
    for (const char* nombre : nombres) {
        const int n = juego(QString::fromLatin1(nombre), 0, 1 << (i % 8), false,
                            i % 5 == 2 ? QStringLiteral("CD.ISO") : QString());
        games_final[size_t(n)].company = "Tarnyx Demo Studio";
        games_final[size_t(n)].year = QString::number(1988 + i % 9);
        ++i;
    }
    const int eldoria = 11, manor = 4;
    games_final[size_t(eldoria)].image_name = "eldoria";
    games_final[size_t(eldoria)].manual = "eldoria.pdf";
    games_final[size_t(eldoria)].map = "eldoria.png";
    games_final[size_t(eldoria)].year = "1991";
    refs(eldoria,
         {version("The Curse of Eldoria (Deutsch)", "ELDORIDE", "The Curse of Eldoria") | de,
          version("The Curse of Eldoria CD", "ELDORICD"), 0, 0});
    games_final[size_t(manor)].image_name = "manor";
    games_final[size_t(manor)].guia = "manor.txt";
    // Manor is marked mal, so its preview is the blurred one and Image8 shows.
    games_final[size_t(manor)].mal = true;
    const QImage eldoria_img = captura_escena(QColor(70, 110, 190), "THE CURSE OF ELDORIA");
    const QImage manor_img = captura_escena(QColor(60, 40, 110), "MOONLIGHT MANOR");
    imagen("eldoria", 0, eldoria_img);
    imagen("manor", 0, manor_img);
    total_msdos = total_juegos;
    f1->Label7->setText(QStringLiteral("List v1"));
    main_config.escala = 96;
    f1->escalar();
    listar();

    // The preview as the window shows it, taken from the window picture.
    auto vista_en = [&](const QImage& ventana) {
        // The preview label's rectangle in window coordinates, cut from the window grab.
        const QRect r(f1->Image1->mapTo(f1.get(), QPoint(0, 0)), f1->Image1->size());
        return rgb(ventana.copy(r));
    };
    auto escalada = [&](const QImage& img) {
        // The source picture at the label's size, to compare with what the window draws.
        return rgb(img.scaled(f1->Image1->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    elegir(eldoria);
    const QImage presente = f1->grab().toImage();
    elegir(manor);
    const QImage ausente = f1->grab().toImage();
    EXPECT_TRUE(f1->Image8->isVisibleTo(f1.get()));

    // Each window shows its own game's preview: close to the picture (plain or
    // blurred), far from the other.
    auto distancia = [](const QImage& a, const QImage& b) {
        int64_t d = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                d += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
        return d / (a.width() * a.height());
    };
    // Below 8 means each window shows its own picture, the missing game's blurred, and the blurred
    // picture must be closer to that view than the sharp one.
    EXPECT_LT(distancia(vista_en(presente), escalada(eldoria_img)), 8);
    EXPECT_LT(distancia(vista_en(ausente), escalada(desenfocar(manor_img))), 8);
    EXPECT_GT(distancia(vista_en(ausente), escalada(manor_img)),
              distancia(vista_en(ausente), escalada(desenfocar(manor_img))));

    // The pictures are saved only when the variable names a folder.
    const QString carpeta = qEnvironmentVariable("TARNYX_CAPTURAS");
    if (!carpeta.isEmpty()) {
        EXPECT_TRUE(presente.save(carpeta + "/details-present.png"));
        EXPECT_TRUE(ausente.save(carpeta + "/details-missing.png"));
    }
}
