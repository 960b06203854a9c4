// ZIP archives made in memory for the tests: the server's packages, games,
// lists and the archives the extraction is tried on.
#pragma once

#include <QByteArray>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct tipo_entrada_zip {
    QByteArray nombre; // "/" between folders
    QByteArray datos;
    QByteArray enlace = {}; // a symbolic link's text; empty for a file
    // Stored modification time; none leaves it to the writer.
    std::optional<time_t> hora = 1000000000;
    int permisos = 0644; // of a file (a link is always 0777)
};

// The archive, or an empty array with the test marked failed when it could
// not be made.
QByteArray hacer_zip(const std::vector<tipo_entrada_zip>& entradas);

// Plain files by name and content, without stored times.
QByteArray zip_de(const std::vector<std::pair<std::string, QByteArray>>& entradas);

// Downloads whose content does not matter, in the form the download checks
// for by the file's name: a ZIP archive of one file holding the text, the
// same bytes at every call; and a RAR 5 archive of one file holding it.
QByteArray zip_con(const QByteArray& texto);
QByteArray rar_con(const QByteArray& texto);
