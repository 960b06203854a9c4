#include "ui/primera_pintura.h"

#include "platform/sistema.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

std::jthread preparar_primera_pintura(QWidget* ventana) {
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
