// Small RAR archives made in the tests (stored members only), for names
// and links that no real fixture has.
#pragma once

#include <QByteArray>
#include <vector>

struct tipo_miembro_rar5 {
    QByteArray nombre;
    QByteArray datos;
    QByteArray enlace = {}; // Unix link target; empty for a file
};

QByteArray hacer_rar5(const std::vector<tipo_miembro_rar5>& miembros);

// The same in the RAR 1.5-4.x layout (files and links, Unix host, no
// Unicode part: the name field holds the stored bytes as they are). Solid:
// the main header and every member after the first say so, as the archiver
// marks a solid archive; stored data reads the same either way, but
// libarchive refuses such an archive.
QByteArray hacer_rar4(const std::vector<tipo_miembro_rar5>& miembros, bool solido = false);

// A RAR4 set of volumes (stored members, solid or not) in which each member
// is split in two: its first half ends a volume, its second half opens the
// next one. Volume k (0-based) is to be named NAME.part<k+1>.rar.
std::vector<QByteArray> hacer_rar4_volumenes(const std::vector<tipo_miembro_rar5>& miembros,
                                             bool solido);
