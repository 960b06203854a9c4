// The RAR archive reader over the UnRAR library: the library binding
// (TDLL), the shared result holder (TRARResult), the per-archive state
// (TRARArchive), the callback context (TCallBackInfo) and the component TRAR.
// The reader loads whichever library it finds and talks to it only through
// the published interface.
#pragma once

#include "unrar/unrar.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

enum TRAROperation { roOpenArchive, roCloseArchive, roListFiles, roExtract, roTest };
enum TRAROpenMode { omRAR_OM_LIST, omRAR_OM_EXTRACT, omRAR_OM_LIST_INCSPLIT };
enum TRARReplace { rrCancel, rrOverwrite, rrSkip };

struct TRARReplaceData {
    QString fileName;
    int64_t size = 0;
    QDateTime time;
};

struct TRARArchiveInfo {
    QString fileName;
    QString fileNameW;
    bool volume = false, archiveComment = false, locked = false, solid = false,
         newNumbering = false, signed_ = false, recovery = false, headerEncrypted = false,
         firstVolume = false;
    bool SFX = false;
    uint32_t packedSizeMVVolume = 0;
    uint32_t archiverMajorVersion = 0, archiverMinorVersion = 0;
    QString hostOS;
    int32_t totalFiles = 0;
    int64_t dictionarySize = 0, compressedSize = 0, unCompressedSize = 0;
    bool multiVolume = false, fileComment = false;
};

struct TRARFileItem {
    QString fileName;
    QString fileNameW;
    bool splitFile = false;
    uint32_t compressedSize = 0, unCompressedSize = 0;
    QString hostOS;
    QString CRC32;
    uint32_t attributes = 0;
    QString comment;
    QDateTime time;
    uint32_t compressionStrength = 0, archiverVersion = 0;
    bool encrypted = false;
    QString hash;
};

struct TRARProgressInfo {
    QString fileName;
    int32_t archiveBytesTotal = 0, archiveBytesDone = 0, fileBytesTotal = 0, fileBytesDone = 0;
};

struct TRARArchive {
    // The library's handle is a pointer on 64-bit systems.
    RAR_HANDLE handle = nullptr;
    bool opened = false;
    QByteArray password;
    TRARArchiveInfo info;
    TRARFileItem fileItem;
    TRARProgressInfo progressInfo;
    bool hasComment = false;
    QByteArray comment;
    std::unique_ptr<std::array<char, 65536>> commentBuf =
        std::make_unique<std::array<char, 65536>>();
    uint32_t commentState = 0;
    // What the library answered to the last open (its OpenResult), which
    // tells a file that is no RAR archive from one that cannot be read.
    uint32_t openResult = 0;
    bool ReadMVToEnd = true;
    bool abort = false;
};

using TRAROnProgress = std::function<void(TRARArchive*, const TRARProgressInfo&)>;
using TRAROnListFile = std::function<void(TRARArchive*, const TRARFileItem&)>;
using TRAROnPasswordRequired =
    std::function<void(TRARArchive*, const QString& archivo, QByteArray& password, bool& cancel)>;
using TRAROnNextVolumeRequired =
    std::function<void(TRARArchive*, const QString& pedido, QString& nuevo, bool& cancel)>;
using TRAROnError = std::function<void(QObject* sender, int codigo, TRAROperation operacion)>;

// The library binding, shared while some component uses it; releasing it
// does not unload the library, which stays until the program ends.
class TDLL {
public:
    TDLL();
    // With avisar false a library that cannot be used is not shown in a
    // message box of its own: its text waits in fallo() for the caller's
    // one message (the version warning is shown all the same).
    bool loadDLL(const QString& nombre, bool avisar = true);
    void unloadDLL();
    bool isDLLLoaded() const { return FRARDLLInstance != nullptr; }
    QString DLLName() const { return FDLLName; }
    QString fallo() const { return FFallo; }

private:
    void* FRARDLLInstance = nullptr;
    QString FDLLName;
    QString FFallo;
};

// The last result code of any TRAR, and the error handler they share.
class TRARResult {
public:
    int FLastResult = 0;
    TRAROnError FOnError;
};
std::shared_ptr<TRARResult> resultado_rar();

struct TCallBackInfo {
    TRARArchive* FRAR = nullptr;
    TRAROnNextVolumeRequired FOnNextVolRequired;
    TRAROnPasswordRequired FOnPasswordRequired;
    TRAROnProgress FOnProgress;
};

class TRAR : public QObject {
    Q_OBJECT
public:
    explicit TRAR(QObject* owner = nullptr, bool avisar_carga = true);
    ~TRAR() override;

    bool extractArchive(const QString& archivo, const QString& carpeta,
                        const QString& miembro = {});
    bool extractPreparedArchive(const QString& archivo, const QString& carpeta,
                                const QString& miembro = {});
    bool prepareArchive(const QString& archivo);
    bool listArchive(const QString& archivo);
    bool testArchive(const QString& archivo);
    void addFile(const QString& nombre);
    void clearFiles() { FFiles.clear(); }
    int fileCount() const { return int(FFiles.size()); }
    int findFiles(const QString& carpeta, bool subcarpetas, const QStringList& extensiones);
    bool isMultiVol(const QString& ruta) const;
    bool isMultiVolPart(const QString& ruta) const;
    void abort() { FRAR.abort = true; }

    QString version() const { return "2.3"; }
    QString DLLName() const;
    int DLLVersion() const;
    bool DLLLoaded() const;
    // Why the library cannot be used, when it cannot (see TDLL::loadDLL).
    QString DLLFault() const;
    uint32_t openResult() const { return FRAR.openResult; }
    int lastResult() const { return resultado_rar()->FLastResult; }
    void setOnError(TRAROnError h) { resultado_rar()->FOnError = std::move(h); }
    void setPassword(const QByteArray& p) {
        FPassword = p;
        FRAR.password = p;
    }
    const TRARArchiveInfo& archiveInfo() const { return FRAR.info; }
    const QStringList& foundFiles() const { return FFoundFiles; }
    bool readMultiVolumeToEnd() const { return FReadMVToEnd; }
    void setReadMultiVolumeToEnd(bool v) {
        FReadMVToEnd = v;
        FRAR.ReadMVToEnd = v;
    }
    TRAROnListFile onListFile;
    TRAROnPasswordRequired onPasswordRequired;
    TRAROnNextVolumeRequired onNextVolumeRequired;
    TRAROnProgress onProgress;

private:
    void onRARProgressTest(TRARArchive*, const TRARProgressInfo&) {}
    bool contarPasada(const QString& archivo, bool con_lista, bool* abierto = nullptr);
    TRARArchive FRAR;
    QByteArray FPassword;
    bool FReadMVToEnd = true;
    QStringList FFiles;
    QStringList FFoundFiles;
};

// Module operations of the passes.
int checkRARResult(int codigo, TRAROperation operacion);
int unRarCallBack(unsigned msg, RAR_LPARAM user_data, RAR_LPARAM p1, RAR_LPARAM p2);
QString ITBS(const QString& texto);
QString binToStr(const unsigned char* datos, int largo);
bool isSFX(const QString& archivo);
void initArchive(TRARArchive& a);
unsigned getOpenMode(TRAROpenMode modo);
bool openArchive(const QString& archivo, TRAROpenMode modo, TRARArchive& a, bool reset);
void closeArchive(TRARArchive& a);
void processOpenArchive(const RAROpenArchiveDataEx& d, TRARArchive& a);
int processFileHeader(const RARHeaderDataEx& h, TRARArchive& a);
std::unique_ptr<TCallBackInfo> initCallBack(TRARArchive& a, const TRAROnNextVolumeRequired& vol,
                                            const TRAROnPasswordRequired& pass,
                                            const TRAROnProgress& progreso);
bool listArchiveFiles(TRARArchive& a, bool con_eventos, const TRAROnListFile& handler);
bool extractArchiveFiles(const QString& carpeta, const QString& miembro, const QStringList& nombres,
                         TRARArchive& a);
bool testArchiveFiles(TRARArchive& a);
