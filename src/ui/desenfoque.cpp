/*
 * Blurs a picture in four steps: an exact integer area-averaging reduction, a 5-pixel box run
 * across rows and then columns, and a stretch back to the original size. pesos_area gives each
 * axis's overlap weights, and remuestrear_area applies them rows first, then columns.
 * tamano_de_trabajo and factor_desenfoque choose the intermediate sizes.
 */
#include "ui/desenfoque.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Overlap weights of the source pixels that make up each target pixel along
// one axis. In units where a source pixel is `destino` long and a target
// pixel `origen` long, both axes span origen * destino, so the weights of one
// target pixel are whole numbers that add up to `origen`.
struct tipo_peso {
    int fuente;
    int64_t peso;
};

// Origen 5, destino 2: target 0 spans 0 to 5 and takes sources 0, 1 and 2 with weights 2, 2 and 1.
// Target 1 takes sources 2, 3 and 4 with weights 1, 2 and 2. Each set of weights adds up to 5.
std::vector<std::vector<tipo_peso>> pesos_area(int origen, int destino) {
    std::vector<std::vector<tipo_peso>> r(static_cast<size_t>(destino));
    for (int d = 0; d < destino; ++d) {
        const int64_t inicio = int64_t(d) * origen;
        const int64_t fin = inicio + origen;
        // Starts at the source pixel holding the target's first unit, found by floor division, and
        // stops at the first source that begins past its end.
        for (int s = static_cast<int>(inicio / destino); s < origen; ++s) {
            const int64_t s_inicio = int64_t(s) * destino;
            if (s_inicio >= fin)
                break;
            const int64_t solape = std::min(fin, s_inicio + destino) - std::max(inicio, s_inicio);
            if (solape > 0)
                r[static_cast<size_t>(d)].push_back({s, solape});
        }
    }
    return r;
}

QImage rgb24(const QImage& imagen) {
    return imagen.format() == QImage::Format_RGB888 ? imagen
                                                    : imagen.convertToFormat(QImage::Format_RGB888);
}

} // namespace

int factor_desenfoque(int ancho) {
    if (ancho > 600)
        return 4;
    if (ancho > 400)
        return 3;
    return 2;
}

namespace {

// A source too wide for the blur is first brought down to the widest one it
// takes, keeping its proportions.
QSize tamano_de_trabajo(QSize original) {
    const int ancho_maximo = ancho_reducido_maximo * 4;
    // Widths up to 4103 pass unchanged. Wider ones go to 4100, with the height rounded to nearest:
    // 8200 x 4600 becomes 4100 x 2300.
    if (original.width() / 4 <= ancho_reducido_maximo)
        return original;
    const int64_t alto =
        (int64_t(original.height()) * ancho_maximo + original.width() / 2) / original.width();
    return QSize(ancho_maximo, static_cast<int>(std::max<int64_t>(1, alto)));
}

} // namespace

QSize tamano_reducido(QSize original) {
    const QSize t = tamano_de_trabajo(original);
    const int f = factor_desenfoque(t.width());
    // 640 x 480 reduces by 4 to 160 x 120. A 4100-wide working picture reduces to 1025, the
    // ancho_reducido_maximo.
    return QSize(std::max(1, t.width() / f), std::max(1, t.height() / f));
}

QImage remuestrear_area(const QImage& origen, QSize destino) {
    const QImage src = rgb24(origen);
    const int W = src.width(), H = src.height();
    const int w = destino.width(), h = destino.height();
    if (src.isNull() || w <= 0 || h <= 0)
        return QImage();
    const auto px = pesos_area(W, w);
    const auto py = pesos_area(H, h);

    // Rows first: every source row reduced to the target width, as sums
    // weighted in units of W.
    std::vector<uint32_t> filas(size_t(w) * size_t(H) * 3);
    for (int y = 0; y < H; ++y) {
        const uchar* linea = src.constScanLine(y);
        uint32_t* salida = &filas[size_t(y) * size_t(w) * 3];
        for (int x = 0; x < w; ++x) {
            uint32_t suma[3] = {0, 0, 0};
            for (const tipo_peso& p : px[size_t(x)])
                for (int c = 0; c < 3; ++c)
                    suma[c] += uint32_t(p.peso) * linea[p.fuente * 3 + c];
            std::copy(suma, suma + 3, salida + x * 3);
        }
    }

    QImage r(w, h, QImage::Format_RGB888);
    // The vertical weights add up to H, so dividing by W × H gives the mean. Reducing 10 and 20 to
    // one pixel: (30 + 1) / 2 = 15.
    const uint64_t total = uint64_t(W) * uint64_t(H);
    std::vector<uint64_t> acumulado(size_t(w) * 3);
    for (int y = 0; y < h; ++y) {
        std::fill(acumulado.begin(), acumulado.end(), 0);
        for (const tipo_peso& p : py[size_t(y)]) {
            const uint32_t* fila = &filas[size_t(p.fuente) * size_t(w) * 3];
            for (size_t k = 0; k < acumulado.size(); ++k)
                acumulado[k] += uint64_t(p.peso) * fila[k];
        }
        uchar* linea = r.scanLine(y);
        for (size_t k = 0; k < acumulado.size(); ++k)
            linea[k] = static_cast<uchar>((acumulado[k] + total / 2) / total);
    }
    return r;
}

QImage pasada_caja(const QImage& imagen, Qt::Orientation direccion) {
    const QImage src = rgb24(imagen);
    if (src.isNull())
        return QImage();
    const int w = src.width(), h = src.height();
    QImage r(w, h, QImage::Format_RGB888);
    const bool horizontal = direccion == Qt::Horizontal;
    const int largo = horizontal ? w : h;
    for (int y = 0; y < h; ++y) {
        uchar* salida = r.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const int centro = horizontal ? x : y;
            // Near the edges the window is clipped rather than padded: pixel 0 averages only
            // pixels 0 to 2, so 10, 20, 30 gives 20.
            const int desde = std::max(0, centro - 2), hasta = std::min(largo - 1, centro + 2);
            int suma[3] = {0, 0, 0};
            for (int k = desde; k <= hasta; ++k) {
                const uchar* p =
                    horizontal ? src.constScanLine(y) + k * 3 : src.constScanLine(k) + x * 3;
                for (int c = 0; c < 3; ++c)
                    suma[c] += p[c];
            }
            const int cuenta = hasta - desde + 1;
            for (int c = 0; c < 3; ++c)
                salida[x * 3 + c] = static_cast<uchar>(suma[c] / cuenta);
        }
    }
    return r;
}

QImage desenfocar(const QImage& original) {
    if (original.isNull())
        return QImage();
    const QSize tamano = original.size();
    const QSize trabajo = tamano_de_trabajo(tamano);
    // The first resampling is skipped when the picture is already within the working width.
    const QImage fuente = trabajo == tamano ? rgb24(original) : remuestrear_area(original, trabajo);
    const QImage reducida = remuestrear_area(fuente, tamano_reducido(tamano));
    const QImage borrosa = pasada_caja(pasada_caja(reducida, Qt::Horizontal), Qt::Vertical);
    // Stretched back to the original size, not the working size, so the result always matches the
    // input.
    return remuestrear_area(borrosa, tamano);
}
