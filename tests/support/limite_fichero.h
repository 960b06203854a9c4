// A disk that fills up, for one process: while the object lives, no file the
// process writes can grow beyond the given size (the write fails as on a full
// disk, and the signal that would end the process is ignored). Only where the
// system can set such a limit (disponible()); elsewhere it does nothing.
#pragma once

class tipo_limite_fichero {
public:
    explicit tipo_limite_fichero(long bytes);
    ~tipo_limite_fichero();
    tipo_limite_fichero(const tipo_limite_fichero&) = delete;
    tipo_limite_fichero& operator=(const tipo_limite_fichero&) = delete;
    static bool disponible();

private:
    long antes_ = -1;
    bool puesto_ = false;
};
