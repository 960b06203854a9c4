#include "ui/estilo.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QThread>
#include <qdrawutil.h>

namespace {

// The frame picture of Fusion's group boxes and the gap Fusion leaves above
// the frame, as the toolkit draws them.
constexpr const char* marco_grupo =
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr int margen_grupo = 3;

// The picture is read on a thread of its own from the moment the style is
// made, while the windows are built: the reading sets up the toolkit's image
// reading (its plugin list among others), which the first paint would wait
// for otherwise.
class TLecturaMarco : public QThread {
public:
    TLecturaMarco() { start(); }

    QImage tomar() {
        wait();
        return imagen_;
    }

protected:
    void run() override {
        QImageReader lector(QString::fromLatin1(marco_grupo), "png");
        // With the format fixed, only the built-in PNG reader is asked.
        lector.setAutoDetectImageFormat(false);
        imagen_ = lector.read();
    }

private:
    QImage imagen_;
};

// Kept to the end of the program: the thread ends long before, and nothing
// of it is left to the order in which the program's statics go.
TLecturaMarco& lectura_marco() {
    static TLecturaMarco* const lectura = new TLecturaMarco;
    return *lectura;
}

const QPixmap& imagen_marco_grupo() {
    static const QPixmap imagen = QPixmap::fromImage(lectura_marco().tomar());
    return imagen;
}

class TEstiloFusion : public QProxyStyle {
public:
    explicit TEstiloFusion(QStyle* fusion) : QProxyStyle(fusion) { lectura_marco(); }

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* pintor,
                       const QWidget* widget) const override {
        const QPixmap& imagen = imagen_marco_grupo();
        if (elemento != PE_FrameGroupBox || imagen.isNull()) {
            QProxyStyle::drawPrimitive(elemento, opcion, pintor, widget);
            return;
        }
        // A box without a title or check box needs no room for them.
        const auto* grupo = qobject_cast<const QGroupBox*>(widget);
        const int arriba =
            grupo && !grupo->isCheckable() && grupo->title().isEmpty()
                ? margen_grupo
                : qMax(pixelMetric(PM_ExclusiveIndicatorHeight), opcion->fontMetrics.height()) +
                      margen_grupo;
        qDrawBorderPixmap(pintor, opcion->rect.adjusted(0, arriba, 0, 0), QMargins(6, 6, 6, 6),
                          imagen);
    }
};

} // namespace

QStringList estilos_preferidos() {
    return QGuiApplication::platformName() == QLatin1String("windows")
               ? QStringList{QStringLiteral("windows11"), QStringLiteral("windowsvista")}
               : QStringList{QStringLiteral("Fusion")};
}

QStyle* nuevo_estilo() {
    for (const QString& nombre : estilos_preferidos())
        if (QStyle* estilo = QStyleFactory::create(nombre))
            return nombre == QLatin1String("Fusion") ? new TEstiloFusion(estilo) : estilo;
    return nullptr;
}
