// The busy window's modes.
#include "ventanas.h"

#include "i18n/idiomas.h"

#include <QLabel>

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
