/*
 * Drives the UnRAR library that TRAR loads, to count, list, test and extract RAR archives.
 * Per-archive state lives in a TRARArchive, and the last library code lives in one shared
 * TRARResult. Each pass opens with openArchive, registers unRarCallBack through initCallBack,
 * reads header after header, and closes with closeArchive. The TCallBackInfo returned by
 * initCallBack must outlive the pass. A counting pass fills totals in a.info, which a later test
 * or extraction opened without reset reads for its progress. Every library code goes through
 * checkRARResult, and a pass counts as successful only when the last code is ERAR_END_ARCHIVE.
 */
#include "rar.h"
#include "rar_funciones.h"

#include "interaccion/interaccion.h"
#include "platform/biblioteca.h"
#include "platform/biblioteca_unrar.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"

#include <QDirIterator>
#include <QFileInfo>
#include <cstring>
#include <vector>

namespace {

// The binding in use; each new TRAR makes a new one.
std::shared_ptr<TDLL> binding_actual;

// TRAR's entry points test this before opening an archive, so a missing or unloaded library fails
// them with false.
bool biblioteca_lista() {
    return binding_actual && binding_actual->isDLLLoaded();
}

// Windows-form names compare with "\" whatever the library's separator.
QString con_barras(QString s) {
    // "a/b\c" becomes "a\b\c", so names stored with either separator compare equal.
    return s.replace('/', '\\');
}

// Host codes 0 to 3 get names; every other value reads "unknown".
QString texto_host(uint32_t codigo) {
    switch (codigo) {
    case 0:
        return "DOS";
    case 1:
        return "IBM OS/2";
    case 2:
        return "Windows";
    case 3:
        return "Unix";
    default:
        return "unknown";
    }
}

// Packed DOS time: bits 25-31 are years after 1980, 21-24 the month, 16-20 the day, 11-15 the
// hour, 5-10 the minute, and 0-4 the seconds halved, so a seconds field of 29 gives 58 seconds.
QDateTime fecha_dos(uint32_t t) {
    const QDate d(int((t >> 25) & 0x7f) + 1980, int((t >> 21) & 0x0f), int((t >> 16) & 0x1f));
    const QTime h(int((t >> 11) & 0x1f), int((t >> 5) & 0x3f), int(t & 0x1f) * 2);
    return QDateTime(d, h);
}

std::vector<wchar_t> ancho(const QString& s) {
    // Twice the UTF-16 length leaves room whatever the size of wchar_t, and the zero fill keeps
    // the result terminated after toWCharArray.
    std::vector<wchar_t> r(size_t(s.size()) * 2 + 1, 0);
    s.toWCharArray(r.data());
    return r;
}

} // namespace

// A function-local static, so every call in the process returns the same object and FLastResult is
// shared by all archives.
std::shared_ptr<TRARResult> resultado_rar() {
    static const std::shared_ptr<TRARResult> r = std::make_shared<TRARResult>();
    return r;
}

// ---- module operations -------------------------------------------------

int checkRARResult(int codigo, TRAROperation operacion) {
    const auto r = resultado_rar();
    r->FLastResult = codigo;
    // Codes from ERAR_NO_MEMORY through ERAR_LARGE_DICT, plus 98 and 99, count as errors. 0 and
    // ERAR_END_ARCHIVE only update FLastResult. The code is returned unchanged so callers can test
    // it inline.
    const bool error =
        (codigo >= ERAR_NO_MEMORY && codigo <= ERAR_LARGE_DICT) || codigo == 98 || codigo == 99;
    if (error && r->FOnError)
        r->FOnError(nullptr, codigo, operacion);
    return codigo;
}

QString ITBS(const QString& texto) {
    // "C:\x" becomes "C:\x\"; an empty text stays empty rather than becoming a root.
    if (texto.isEmpty() || texto.endsWith('\\'))
        return texto;
    return texto + '\\';
}

QString binToStr(const unsigned char* datos, int largo) {
    // Lower-case hex, two characters per byte: the 32-byte BLAKE2 hash gives 64.
    return QByteArray(reinterpret_cast<const char*>(datos), largo).toHex();
}

bool isSFX(const QString& archivo) {
    // Decided from the file itself through es_ejecutable, not from the archive flags.
    return es_ejecutable(archivo);
}

// Clears what a pass fills. password, ReadMVToEnd and commentBuf are not touched, so they survive
// a reset.
void initArchive(TRARArchive& a) {
    a.handle = nullptr;
    a.opened = false;
    a.info = TRARArchiveInfo{};
    a.fileItem = TRARFileItem{};
    a.progressInfo = TRARProgressInfo{};
    a.hasComment = false;
    a.comment.clear();
    a.commentState = 0;
    a.openResult = 0;
    a.abort = false;
}

unsigned getOpenMode(TRAROpenMode modo) {
    // TRAROpenMode values are passed through as the library's numeric open mode.
    return unsigned(modo);
}

void processOpenArchive(const RAROpenArchiveDataEx& d, TRARArchive& a) {
    const unsigned f = d.Flags;
    a.info.volume = f & ROADF_VOLUME;
    a.info.archiveComment = f & ROADF_COMMENT;
    a.info.locked = f & ROADF_LOCK;
    a.info.solid = f & ROADF_SOLID;
    a.info.newNumbering = f & ROADF_NEWNUMBERING;
    a.info.signed_ = f & ROADF_SIGNED;
    a.info.recovery = f & ROADF_RECOVERY;
    a.info.headerEncrypted = f & ROADF_ENCHEADERS;
    a.info.firstVolume = f & ROADF_FIRSTVOLUME;
    a.info.SFX = isSFX(a.info.fileName);
    a.commentState = d.CmtState;
    // A state of 1 means the comment was read; strnlen bounds the copy by the buffer size even
    // when no terminator was written.
    if (d.CmtState == 1) {
        const size_t n = strnlen(a.commentBuf->data(), a.commentBuf->size());
        a.comment = QByteArray(a.commentBuf->data(), qsizetype(n));
        a.hasComment = true;
    }
    // These error states are reported with their own code, and the test below reports them again
    // as 98, because each is above 1.
    if (d.CmtState == ERAR_NO_MEMORY || d.CmtState == ERAR_BAD_DATA ||
        d.CmtState == ERAR_UNKNOWN_FORMAT || d.CmtState == ERAR_SMALL_BUF)
        checkRARResult(int(d.CmtState), roOpenArchive);
    if (d.CmtState > 1)
        checkRARResult(98, roOpenArchive);
}

bool openArchive(const QString& archivo, TRAROpenMode modo, TRARArchive& a, bool reset) {
    // Without reset, a.info keeps the totals from an earlier counting pass.
    if (reset)
        initArchive(a);
    // Names are recorded before the library check, so they are set even when the open fails.
    a.info.fileName = archivo;
    a.info.fileNameW = archivo;
    if (!biblioteca_lista())
        return false;
    // The library works on host paths; the core's paths are in Windows form.
    const QString host = ruta_host(archivo);
    // The library gets both a narrow and a wide name; both buffers live until RAROpenArchiveEx
    // returns.
    QByteArray nombre = host.toLocal8Bit();
    std::vector<wchar_t> nombre_w = ancho(host);
    RAROpenArchiveDataEx d;
    memset(&d, 0, sizeof d);
    d.ArcName = nombre.data();
    d.ArcNameW = nombre_w.data();
    d.OpenMode = getOpenMode(modo);
    // commentBuf must point to a buffer here; the library writes the archive comment into it.
    d.CmtBuf = a.commentBuf->data();
    d.CmtBufSize = unsigned(a.commentBuf->size());
    a.handle = rar_dll::RAROpenArchiveEx(&d);
    a.opened = a.handle != nullptr;
    a.openResult = d.OpenResult;
    if (!a.handle) {
        // A failed open is recorded as ERAR_EOPEN whatever d.OpenResult holds; openResult keeps
        // the library's own value.
        checkRARResult(ERAR_EOPEN, roOpenArchive);
        return false;
    }
    processOpenArchive(d, a);
    return true;
}

void closeArchive(TRARArchive& a) {
    // A clean close keeps the pass's own code as the last result.
    if (a.handle && biblioteca_lista()) {
        const int r = rar_dll::RARCloseArchive(a.handle);
        if (r != 0)
            checkRARResult(r, roCloseArchive);
    }
    // The handle is forgotten even when the library is no longer loaded and no close call was
    // made.
    a.handle = nullptr;
    a.opened = false;
}

// Returns 1 for a directory, 2 for a split piece still awaiting later parts, and 0 for a counted
// file. With ReadMVToEnd, pieces of 100, 100 and 50 bytes give 100 (returns 2), then 200 (returns
// 2), then 250, which is counted once.
int processFileHeader(const RARHeaderDataEx& h, TRARArchive& a) {
    if (h.Flags & RHDF_DIRECTORY)
        return 1;
    const bool antes = h.Flags & RHDF_SPLITBEFORE;
    const bool despues = h.Flags & RHDF_SPLITAFTER;
    uint32_t comprimido = h.PackSize;
    if (a.ReadMVToEnd && (antes || despues)) {
        if (!antes)
            a.info.packedSizeMVVolume = h.PackSize;
        else
            a.info.packedSizeMVVolume += h.PackSize;
        if (despues)
            return 2;
        comprimido = a.info.packedSizeMVVolume;
    }
    TRARArchiveInfo& i = a.info;
    i.multiVolume = antes || despues;
    const uint32_t version = h.UnpVer;
    // UnpVer 29 reads as version 2.9; only a higher version replaces the stored one.
    if (version / 10 > i.archiverMajorVersion ||
        (version / 10 == i.archiverMajorVersion && version % 10 > i.archiverMinorVersion)) {
        i.archiverMajorVersion = version / 10;
        i.archiverMinorVersion = version % 10;
    }
    i.hostOS = texto_host(h.HostOS);
    i.totalFiles += 1;
    // dictionarySize and hostOS hold the values of the latest header only.
    i.dictionarySize = h.DictSize;
    i.compressedSize += comprimido;
    // High and low halves form the 64-bit size: UnpSizeHigh 1 and UnpSize 0 give 4294967296.
    i.unCompressedSize += int64_t(h.UnpSize) | int64_t(h.UnpSizeHigh) << 32;
    TRARFileItem& f = a.fileItem;
    f.fileName = QString::fromLocal8Bit(h.FileName);
    f.fileNameW = QString::fromWCharArray(h.FileNameW);
    f.splitFile = antes || despues;
    f.compressedSize = comprimido;
    f.unCompressedSize = h.UnpSize;
    f.hostOS = texto_host(h.HostOS);
    f.CRC32 = QString::number(h.FileCRC, 16);
    f.attributes = h.FileAttr;
    f.comment.clear();
    f.time = fecha_dos(h.FileTime);
    f.compressionStrength = h.Method;
    f.archiverVersion = h.UnpVer;
    f.encrypted = h.Flags & RHDF_ENCRYPTED;
    // The hash is filled only for BLAKE2; any other type leaves it empty.
    f.hash = h.HashType == RAR_HASH_BLAKE2
                 ? binToStr(reinterpret_cast<const unsigned char*>(h.Hash), 32)
                 : QString();
    return 0;
}

// user_data is the TCallBackInfo registered by initCallBack. A reply of -1 tells the library to
// stop, and 0 lets it go on.
int unRarCallBack(unsigned msg, RAR_LPARAM user_data, RAR_LPARAM p1, RAR_LPARAM p2) {
    int respuesta = 0;
    try {
        auto* info = reinterpret_cast<TCallBackInfo*>(user_data);
        TRARArchive* a = info->FRAR;
        switch (msg) {
        case UCM_CHANGEVOLUME: {
            // Unless the archive reads multi-volume sets to the end, every volume change is
            // refused.
            if (!a->ReadMVToEnd)
                return -1;
            // The handler gets the library's proposed name and may replace it in nuevo; without a
            // handler the same name goes back.
            if (p2 == RAR_VOL_ASK) {
                auto* nombre = reinterpret_cast<char*>(p1);
                QString nuevo = QString::fromLocal8Bit(nombre);
                bool cancelar = false;
                if (info->FOnNextVolRequired)
                    info->FOnNextVolRequired(a, QString::fromLocal8Bit(nombre), nuevo, cancelar);
                // The library's name buffer holds at least a path's worth.
                const QByteArray n = nuevo.toLocal8Bit().left(1023);
                // QByteArray keeps a zero after its data, so the extra byte copies the terminator.
                memcpy(nombre, n.constData(), size_t(n.size()) + 1);
                respuesta = cancelar ? -1 : 0;
            }
            break;
        }
        case UCM_PROCESSDATA:
            // p2 is the count of bytes just processed, added to both counters.
            a->progressInfo.archiveBytesDone += int32_t(p2);
            a->progressInfo.fileBytesDone += int32_t(p2);
            if (info->FOnProgress)
                info->FOnProgress(a, a->progressInfo);
            // Setting abort from a handler stops the library at the next block.
            respuesta = a->abort ? -1 : 0;
            break;
        case UCM_NEEDPASSWORD: {
            QByteArray password;
            bool cancelar = false;
            if (info->FOnPasswordRequired)
                info->FOnPasswordRequired(a, a->info.fileName, password, cancelar);
            auto* buf = reinterpret_cast<char*>(p1);
            // p2 is the buffer size. A password that fills it exactly is copied without a
            // terminator.
            const qsizetype n = std::min<qsizetype>(password.size(), qsizetype(p2));
            memcpy(buf, password.constData(), size_t(n));
            if (n < qsizetype(p2))
                buf[n] = 0;
            respuesta = cancelar ? -1 : 0;
            break;
        }
        default:
            break;
        }
    } catch (...) {
        // No exception leaves the callback into the library; the reply keeps whatever value it had
        // when the exception was thrown.
        mostrar_caja(tipo_icono::aviso, QStringLiteral("TRAR"), "TRAR exception in unRarCallBack");
    }
    return respuesta;
}

std::unique_ptr<TCallBackInfo> initCallBack(TRARArchive& a, const TRAROnNextVolumeRequired& vol,
                                            const TRAROnPasswordRequired& pass,
                                            const TRAROnProgress& progreso) {
    auto info = std::make_unique<TCallBackInfo>();
    info->FRAR = &a;
    info->FOnNextVolRequired = vol;
    info->FOnPasswordRequired = pass;
    info->FOnProgress = progreso;
    // The library keeps only the raw pointer, so the caller must hold the returned object until
    // the archive is closed; every pass here keeps it in a local until its end.
    rar_dll::RARSetCallback(a.handle, unRarCallBack, RAR_LPARAM(info.get()));
    if (!a.password.isEmpty())
        rar_dll::RARSetPassword(a.handle, a.password.data());
    return info;
}

bool listArchiveFiles(TRARArchive& a, bool con_eventos, const TRAROnListFile& handler) {
    auto cab = std::make_unique<RARHeaderDataEx>();
    for (;;) {
        memset(cab.get(), 0, sizeof *cab);
        // The loop ends on the first nonzero code, which is ERAR_END_ARCHIVE once every header has
        // been read.
        if (checkRARResult(rar_dll::RARReadHeaderEx(a.handle, cab.get()), roListFiles) != 0)
            break;
        // The handler sees only counted files, never directories or incomplete split pieces.
        if (processFileHeader(*cab, a) == 0 && con_eventos && handler)
            handler(&a, a.fileItem);
        if (checkRARResult(rar_dll::RARProcessFile(a.handle, RAR_SKIP, nullptr, nullptr),
                           roListFiles) != 0)
            break;
        // An abort leaves the last code at 0, so the pass returns false.
        if (a.abort)
            break;
    }
    return resultado_rar()->FLastResult == ERAR_END_ARCHIVE;
}

namespace {

bool recorrer_miembros(TRARArchive& a, const QString& carpeta,
                       const std::function<int(const TRARFileItem&)>& operacion) {
    // Progress restarts for each pass; its archive total comes from a.info, filled by the counting
    // pass.
    a.progressInfo = TRARProgressInfo{};
    // Archives past 2 GB leave the 32-bit progress total at its largest value.
    a.progressInfo.archiveBytesTotal =
        int32_t(std::min<int64_t>(a.info.unCompressedSize, INT32_MAX));
    // With no folder the buffer holds a single zero, so the library gets nullptr instead of a
    // path.
    std::vector<wchar_t> destino = ancho(carpeta.isEmpty() ? QString() : ruta_host(carpeta));
    auto cab = std::make_unique<RARHeaderDataEx>();
    for (;;) {
        memset(cab.get(), 0, sizeof *cab);
        if (checkRARResult(rar_dll::RARReadHeaderEx(a.handle, cab.get()), roExtract) != 0)
            break;
        processFileHeader(*cab, a);
        a.progressInfo.fileBytesDone = 0;
        a.progressInfo.fileBytesTotal =
            int32_t(std::min<uint64_t>(cab->UnpSize | uint64_t(cab->UnpSizeHigh) << 32, INT32_MAX));
        a.progressInfo.fileName = QString::fromWCharArray(cab->FileNameW);
        // A copy with its wide name taken straight from this header is handed to the selector.
        TRARFileItem actual = a.fileItem;
        actual.fileNameW = QString::fromWCharArray(cab->FileNameW);
        // The selector returns RAR_EXTRACT, RAR_SKIP or RAR_TEST for this member.
        const int op = operacion(actual);
        if (checkRARResult(rar_dll::RARProcessFileW(a.handle, op,
                                                    destino[0] ? destino.data() : nullptr, nullptr),
                           roTest) != 0)
            break;
        if (a.abort)
            break;
    }
    return resultado_rar()->FLastResult == ERAR_END_ARCHIVE;
}

} // namespace

bool extractArchiveFiles(const QString& carpeta, const QString& miembro, const QStringList& nombres,
                         TRARArchive& a) {
    // The list of names decides first, then the single member, and with neither every member is
    // extracted. Comparisons ignore case and separator style.
    return recorrer_miembros(a, carpeta, [&](const TRARFileItem& f) {
        const QString nombre = con_barras(f.fileNameW);
        if (!nombres.isEmpty()) {
            for (const QString& n : nombres)
                if (con_barras(n).compare(nombre, Qt::CaseInsensitive) == 0)
                    return RAR_EXTRACT;
            return RAR_SKIP;
        }
        if (!miembro.isEmpty())
            return con_barras(miembro).compare(nombre, Qt::CaseInsensitive) == 0 ? RAR_EXTRACT
                                                                                 : RAR_SKIP;
        return RAR_EXTRACT;
    });
}

bool testArchiveFiles(TRARArchive& a) {
    return recorrer_miembros(a, QString(), [](const TRARFileItem&) { return RAR_TEST; });
}

// ---- TRAR --------------------------------------------------------------

TRAR::TRAR(QObject* owner, bool avisar_carga) : QObject(owner) {
    // The binding is module-wide, so the newest TRAR's library serves every instance.
    binding_actual = std::make_shared<TDLL>();
    binding_actual->loadDLL(nombre_biblioteca_unrar(), avisar_carga);
    FRAR.ReadMVToEnd = FReadMVToEnd;
    // Progress is routed to onRARProgressTest unless onProgress is replaced later.
    onProgress = [this](TRARArchive* a, const TRARProgressInfo& p) { onRARProgressTest(a, p); };
}

TRAR::~TRAR() = default;

QString TRAR::DLLName() const {
    return binding_actual ? binding_actual->DLLName() : QString();
}

bool TRAR::DLLLoaded() const {
    return biblioteca_lista();
}

QString TRAR::DLLFault() const {
    return binding_actual ? binding_actual->fallo() : QString();
}

int TRAR::DLLVersion() const {
    // 0 when the library is not loaded, so no library call is made.
    return biblioteca_lista() ? rar_dll::RARGetDllVersion() : 0;
}

// abierto reports whether the open succeeded, apart from whether the listing reached the archive's
// end.
bool TRAR::contarPasada(const QString& archivo, bool con_lista, bool* abierto) {
    if (abierto)
        *abierto = false;
    if (!biblioteca_lista())
        return false;
    FRAR.password = FPassword;
    FRAR.ReadMVToEnd = FReadMVToEnd;
    // The INCSPLIT mode reports split pieces, which processFileHeader adds into one size.
    if (!openArchive(archivo, FReadMVToEnd ? omRAR_OM_LIST_INCSPLIT : omRAR_OM_LIST, FRAR, true))
        return false;
    if (abierto)
        *abierto = true;
    // No progress handler while counting.
    auto info = initCallBack(FRAR, onNextVolumeRequired, onPasswordRequired, nullptr);
    const bool r = listArchiveFiles(FRAR, con_lista, onListFile);
    closeArchive(FRAR);
    return r;
}

bool TRAR::prepareArchive(const QString& archivo) {
    return contarPasada(archivo, false);
}

bool TRAR::listArchive(const QString& archivo) {
    return contarPasada(archivo, true);
}

bool TRAR::extractPreparedArchive(const QString& archivo, const QString& carpeta,
                                  const QString& miembro) {
    if (!biblioteca_lista())
        return false;
    // The trailing separator is added before the folders are created and before the path is passed
    // as the destination.
    const QString destino = ITBS(carpeta);
    crear_carpetas(destino);
    // No reset, so the totals from the counting pass stay available for progress.
    if (!openArchive(archivo, omRAR_OM_EXTRACT, FRAR, false))
        return false;
    auto info = initCallBack(FRAR, onNextVolumeRequired, onPasswordRequired, onProgress);
    const bool r = extractArchiveFiles(destino, miembro, FFiles, FRAR);
    closeArchive(FRAR);
    return r;
}

bool TRAR::extractArchive(const QString& archivo, const QString& carpeta, const QString& miembro) {
    if (!biblioteca_lista())
        return false;
    crear_carpetas(ITBS(carpeta));
    // The counting pass fills the totals that the extraction's progress
    // uses; only its open matters here.
    bool abierto = false;
    // The listing result is ignored; only whether the archive opened matters.
    contarPasada(archivo, false, &abierto);
    if (!abierto)
        return false;
    return extractPreparedArchive(archivo, carpeta, miembro);
}

bool TRAR::testArchive(const QString& archivo) {
    // Testing needs a counting pass that reached the archive's end.
    if (!prepareArchive(archivo))
        return false;
    if (!openArchive(archivo, omRAR_OM_EXTRACT, FRAR, false))
        return false;
    auto info = initCallBack(FRAR, onNextVolumeRequired, onPasswordRequired, onProgress);
    const bool r = testArchiveFiles(FRAR);
    closeArchive(FRAR);
    return r;
}

void TRAR::addFile(const QString& nombre) {
    // A name already listed, ignoring case, is not added twice.
    for (const QString& f : FFiles)
        if (f.compare(nombre, Qt::CaseInsensitive) == 0)
            return;
    FFiles << nombre;
}

namespace {

// The extension before the last one, lower-cased (".part1" in "x.part1.rar").
QString penultima_extension(const QString& ruta) {
    const QString nombre = ruta.section('\\', -1).section('/', -1);
    const int ultimo = nombre.lastIndexOf('.');
    // No dot, or only a leading one as in ".rar", gives no extension.
    if (ultimo <= 0)
        return {};
    const int anterior = nombre.lastIndexOf('.', ultimo - 1);
    if (anterior < 0)
        return {};
    // In "x.part1.rar" the dots are at 1 and 7, giving ".part1".
    return nombre.mid(anterior, ultimo - anterior).toLower();
}

} // namespace

bool TRAR::isMultiVol(const QString& ruta) const {
    const QString e = penultima_extension(ruta);
    return e == ".part1" || e == ".part01" || e == ".part001";
}

bool TRAR::isMultiVolPart(const QString& ruta) const {
    // "x.part2.rar" is a later volume, "x.part1.rar" is not, and "x.rar" has no part extension at
    // all.
    return penultima_extension(ruta).startsWith(".part") && !isMultiVol(ruta);
}

int TRAR::findFiles(const QString& carpeta, bool subcarpetas, const QStringList& extensiones) {
    int encontrados = 0;
    QDirIterator it(ruta_host(carpeta), QDir::Files,
                    subcarpetas ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QString host = it.next();
        // Extensions are compared lower-cased and with their dot, so the list must hold entries
        // such as ".rar"; an empty list accepts every file.
        const QString ext = "." + QFileInfo(host).suffix().toLower();
        bool vale = extensiones.isEmpty();
        for (const QString& e : extensiones)
            vale = vale || e.toLower() == ext;
        const QString ruta = ruta_windows(host);
        // Later volumes of a set are left out, so only the first volume of each set is found.
        if (vale && !isMultiVolPart(ruta)) {
            FFoundFiles << ruta;
            ++encontrados;
        }
    }
    // The count covers this call only; FFoundFiles keeps what earlier calls added.
    return encontrados;
}
