// The busy window's modes.
#include "ventanas.h"

#include "i18n/idiomas.h"

#include <QLabel>
#include <QLocale>

TEST_F(Ventanas, BusyWindowLabelFollowsItsMode) {
    ajustes("[opciones]\nidioma=1\n");
    crear();
    EXPECT_EQ(f2->message_num, 0);
    f2->show();
    EXPECT_EQ(f2->Label1->text(), QStringLiteral("DOWNLOADING"));
    f2->hide();
    f2->message_num = 1;
    f2->show();
    EXPECT_EQ(f2->Label1->text(), QStringLiteral("Unzip..."));
    f2->hide();
    f2->message_num = 7; // any other mode keeps the label
    f2->show();
    EXPECT_EQ(f2->Label1->text(), QStringLiteral("Unzip..."));
    f2->hide();
    EXPECT_EQ(f2->size(), QSize(246, 71));
}

TEST_F(Ventanas, BusyWindowShowsBytesAndShareOfADownload) {
    ajustes("[opciones]\nidioma=1\n");
    crear();
    f2->message_num = 0;
    f2->show();
    EXPECT_TRUE(f2->texto_progreso().isEmpty());
    f2->progreso(1536, 0); // the server gave no size: bytes only
    EXPECT_EQ(f2->texto_progreso(),
              QLocale().formattedDataSize(1536, 1, QLocale::DataSizeTraditionalFormat));
    f2->progreso(25 * 1024 * 1024, 100 * 1024 * 1024);
    EXPECT_TRUE(f2->texto_progreso().endsWith("(25 %)")) << f2->texto_progreso().toStdString();
    f2->hide();
    f2->show(); // a new download starts from nothing
    EXPECT_TRUE(f2->texto_progreso().isEmpty());
    f2->hide();
}
