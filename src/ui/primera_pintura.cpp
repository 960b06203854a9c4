#include "ui/primera_pintura.h"

#include "platform/sistema.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

std::jthread preparar_primera_pintura(QWidget* ventana) {
    // Only where the backing store is a picture made when it is resized: on
    // others (Wayland's among them) the picture exists only within a paint,
    // and asking for it before one is not allowed.
    const QString plataforma = QGuiApplication::platformName();
    if (plataforma != QLatin1String("xcb") && plataforma != QLatin1String("offscreen"))
        return {};
    QBackingStore* almacen = ventana->backingStore();
    if (!almacen)
        return {};
    // The toolkit makes the picture at this same size before the first paint
    // and keeps it when the size has not changed.
    if (almacen->size() != ventana->size())
        almacen->resize(ventana->size());
    const auto* imagen = dynamic_cast<const QImage*>(almacen->paintDevice());
    if (!imagen || imagen->isNull())
        return {};
    // constBits: the picture is neither detached nor written. Mapping pages
    // writes nothing, so a paint that starts meanwhile is not disturbed.
    auto* inicio = const_cast<uchar*>(imagen->constBits());
    const auto largo = size_t(imagen->sizeInBytes());
    return std::jthread([inicio, largo] { preparar_memoria(inicio, largo); });
}
