/*
 * Tests that check the colours and font set through ApplicationLook against an opened TestDialog
 * and a message box. Colours are installed first and then observed, partly as rendered pixels and
 * partly as palette entries. The font test needs no dialog: it measures real texts with the
 * installed font and compares them with label sizes converted from dialog units by toPixelsX and
 * toPixelsY.
 */
#include "UiTest.h"

#include "platform/ui/ApplicationLook.h"
#include "platform/ui/QtText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

using namespace ui;

namespace {

const QColor kDialogBlue(205, 235, 235);

TEST_F(UiTest, DialogColoursReachDialogsLabelsAndMessageBoxesButNotEdits)
{
    ApplicationLook::setDialogColours(kDialogBlue, Qt::black);
    TestDialog dialog;
    dialog.open();
    EXPECT_EQ(dialog.surface()->grab().toImage().pixelColor(300, 360), kDialogBlue);
    for (const int id : { id::PlainLabel, id::Option, id::First, id::Frame }) {
        EXPECT_EQ(dialog.control(id)->palette().color(QPalette::Window), kDialogBlue) << id;
        EXPECT_EQ(dialog.control(id)->palette().color(QPalette::WindowText), QColor(Qt::black)) << id;
    }
    // An edit is judged by its rendered centre, since that pixel shows what is painted there
    // whatever its palette says.
    const QImage edit = dialog.control(id::Count)->grab().toImage();
    EXPECT_NE(edit.pixelColor(edit.width() / 2, edit.height() / 2), kDialogBlue) << "edit boxes keep the system's colours";
    QMessageBox box;
    EXPECT_EQ(box.palette().color(QPalette::Window), kDialogBlue);
}

TEST_F(UiTest, TheDialogFontIsInstalledAndTheTemplatesTextsFitTheirBoxes)
{
    const QFont font = ApplicationLook::dialogFont();
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(font).pixelSize(), 10);
    const QFontMetrics metrics(font);
    // 8 units are 8 x 13 / 8 = 13 pixels, so the line height may be 13 at most.
    EXPECT_LE(metrics.height(), toPixelsY(8)) << "a label of 8 dialog units holds one line";
    struct Label {
        std::string_view text;
        int widthInDialogUnits;
    };
    // Narrow labels of the programs' templates, which must not be cut.
    for (const Label label : { Label { "Nombre de questions", 68 }, { "N value", 38 }, { "Valeur de N"_w1252, 38 },
             { "Nom de fichier du modèle vide"_w1252, 96 }, { "Copies anonymes numérotées de 1 à N"_w1252, 124 }, { "Titre", 28 },
             { "Entrez un nouvel étudiant"_w1252, 82 }, { "Prénom"_w1252, 36 } }) {
        EXPECT_LE(metrics.horizontalAdvance(toQt(label.text)), toPixelsX(label.widthInDialogUnits)) << label.text;
    }
}

} // namespace
