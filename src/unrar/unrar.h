// The UnRAR library's published C interface: result codes, open modes,
// operations, callback messages, the archive and member records with their
// published layout, and the twelve entry points. Shared by libunrar.so (which
// implements it) and the RAR reader (which loads whichever library is found
// and calls it through these types only).
#pragma once

#include <cstdint>
#include <cwchar>

using RAR_HANDLE = void*;
using RAR_LPARAM = intptr_t;

// Every fault code is positive and differs from ERAR_SUCCESS. A reader that returns byte counts
// can therefore report a fault as its negation, as leer_unarr gives -12 for ERAR_BAD_DATA, without
// clashing with 0, which there means the end of a member.
inline constexpr int ERAR_SUCCESS = 0;
inline constexpr int ERAR_END_ARCHIVE = 10;
inline constexpr int ERAR_NO_MEMORY = 11;
inline constexpr int ERAR_BAD_DATA = 12;
inline constexpr int ERAR_BAD_ARCHIVE = 13;
inline constexpr int ERAR_UNKNOWN_FORMAT = 14;
inline constexpr int ERAR_EOPEN = 15;
inline constexpr int ERAR_ECREATE = 16;
inline constexpr int ERAR_ECLOSE = 17;
inline constexpr int ERAR_EREAD = 18;
inline constexpr int ERAR_EWRITE = 19;
inline constexpr int ERAR_SMALL_BUF = 20;
inline constexpr int ERAR_UNKNOWN = 21;
inline constexpr int ERAR_MISSING_PASSWORD = 22;
inline constexpr int ERAR_EREFERENCE = 23;
inline constexpr int ERAR_BAD_PASSWORD = 24;
inline constexpr int ERAR_LARGE_DICT = 25;

// These are the values for OpenMode. RAR_SKIP, RAR_TEST and RAR_EXTRACT below are the operation
// argument of RARProcessFile and RARProcessFileW.
inline constexpr unsigned RAR_OM_LIST = 0;
inline constexpr unsigned RAR_OM_EXTRACT = 1;
inline constexpr unsigned RAR_OM_LIST_INCSPLIT = 2;
inline constexpr int RAR_SKIP = 0;
inline constexpr int RAR_TEST = 1;
inline constexpr int RAR_EXTRACT = 2;
inline constexpr int RAR_VOL_ASK = 0;
inline constexpr int RAR_VOL_NOTIFY = 1;
inline constexpr unsigned RAR_HASH_NONE = 0;
inline constexpr unsigned RAR_HASH_CRC32 = 1;
inline constexpr unsigned RAR_HASH_BLAKE2 = 2;

// Member flags (RARHeaderDataEx::Flags).
inline constexpr unsigned RHDF_SPLITBEFORE = 0x01;
// Each flag is a single bit of one mask, tested with &. A member split across volumes on both
// sides has both RHDF_SPLITBEFORE and RHDF_SPLITAFTER set, which is 0x03.
inline constexpr unsigned RHDF_SPLITAFTER = 0x02;
inline constexpr unsigned RHDF_ENCRYPTED = 0x04;
inline constexpr unsigned RHDF_SOLID = 0x10;
inline constexpr unsigned RHDF_DIRECTORY = 0x20;

// Archive flags (RAROpenArchiveDataEx::Flags).
inline constexpr unsigned ROADF_VOLUME = 0x0001;
inline constexpr unsigned ROADF_COMMENT = 0x0002;
inline constexpr unsigned ROADF_LOCK = 0x0004;
inline constexpr unsigned ROADF_SOLID = 0x0008;
inline constexpr unsigned ROADF_NEWNUMBERING = 0x0010;
inline constexpr unsigned ROADF_SIGNED = 0x0020;
inline constexpr unsigned ROADF_RECOVERY = 0x0040;
inline constexpr unsigned ROADF_ENCHEADERS = 0x0080;
inline constexpr unsigned ROADF_FIRSTVOLUME = 0x0100;
// ROADOF_KEEPBROKEN belongs to OpFlags, not Flags. It has the same value, 0x0001, as ROADF_VOLUME,
// so the two must never be tested against the same field.
inline constexpr unsigned ROADOF_KEEPBROKEN = 0x0001;

// These are the values of the msg argument of UNRARCALLBACK; the W forms carry wide-character text
// in place of the narrow one.
inline constexpr unsigned UCM_CHANGEVOLUME = 0;
inline constexpr unsigned UCM_PROCESSDATA = 1;
inline constexpr unsigned UCM_NEEDPASSWORD = 2;
inline constexpr unsigned UCM_CHANGEVOLUMEW = 3;
inline constexpr unsigned UCM_NEEDPASSWORDW = 4;

// Host systems as reported in HostOS.
inline constexpr unsigned RAR_HOST_DOS = 0;
inline constexpr unsigned RAR_HOST_OS2 = 1;
inline constexpr unsigned RAR_HOST_WIN32 = 2;
inline constexpr unsigned RAR_HOST_UNIX = 3;

using UNRARCALLBACK = int (*)(unsigned msg, RAR_LPARAM UserData, RAR_LPARAM P1, RAR_LPARAM P2);
using CHANGEVOLPROC = int (*)(char* ArcName, int Mode);
using PROCESSDATAPROC = int (*)(unsigned char* Addr, int Size);

// The layout is binary: the library fills these records by offset, so the order, types and number
// of fields must match the published ones exactly and must not be changed here.
struct RAROpenArchiveData {
    char* ArcName;
    unsigned OpenMode;
    unsigned OpenResult;
    char* CmtBuf;
    unsigned CmtBufSize;
    unsigned CmtSize;
    unsigned CmtState;
};

struct RAROpenArchiveDataEx {
    char* ArcName;
    wchar_t* ArcNameW;
    unsigned OpenMode;
    unsigned OpenResult;
    char* CmtBuf;
    unsigned CmtBufSize;
    unsigned CmtSize;
    unsigned CmtState;
    unsigned Flags;
    UNRARCALLBACK Callback;
    RAR_LPARAM UserData;
    unsigned OpFlags;
    wchar_t* CmtBufW;
    // Reserved keeps the record at its published size, so a library that writes the whole record
    // stays within it.
    unsigned Reserved[25];
};

struct RARHeaderData {
    char ArcName[260];
    char FileName[260];
    unsigned Flags;
    // The sizes here are 32-bit only; the Ex record adds the high halves.
    unsigned PackSize;
    unsigned UnpSize;
    unsigned HostOS;
    unsigned FileCRC;
    unsigned FileTime;
    unsigned UnpVer;
    unsigned Method;
    unsigned FileAttr;
    char* CmtBuf;
    unsigned CmtBufSize;
    unsigned CmtSize;
    unsigned CmtState;
};

struct RARHeaderDataEx {
    char ArcName[1024];
    wchar_t ArcNameW[1024];
    char FileName[1024];
    wchar_t FileNameW[1024];
    unsigned Flags;
    // A 64-bit size is PackSizeHigh shifted left 32 bits plus PackSize. For 5 GiB that is high 1
    // and low 1073741824.
    unsigned PackSize;
    unsigned PackSizeHigh;
    unsigned UnpSize;
    unsigned UnpSizeHigh;
    unsigned HostOS;
    unsigned FileCRC;
    unsigned FileTime;
    unsigned UnpVer;
    unsigned Method;
    unsigned FileAttr;
    char* CmtBuf;
    unsigned CmtBufSize;
    unsigned CmtSize;
    unsigned CmtState;
    unsigned DictSize;
    // HashType is one of RAR_HASH_* and tells whether the checksum is in FileCRC or in the 32
    // bytes of Hash.
    unsigned HashType;
    char Hash[32];
    unsigned RedirType;
    // RedirName points to a caller-owned buffer of RedirNameSize wide characters; the record
    // carries only the pointer.
    wchar_t* RedirName;
    unsigned RedirNameSize;
    unsigned DirTarget;
    // Each time is split into the low and high 32-bit halves of one 64-bit value: time = High <<
    // 32 | Low.
    unsigned MtimeLow;
    unsigned MtimeHigh;
    unsigned CtimeLow;
    unsigned CtimeHigh;
    unsigned AtimeLow;
    unsigned AtimeHigh;
    unsigned Reserved[988];
};

// Pointer types of the twelve entry points, named after them, for a reader
// that resolves them at run time.
extern "C" {
using RAROpenArchive_t = RAR_HANDLE (*)(RAROpenArchiveData*);
using RAROpenArchiveEx_t = RAR_HANDLE (*)(RAROpenArchiveDataEx*);
using RARCloseArchive_t = int (*)(RAR_HANDLE);
using RARReadHeader_t = int (*)(RAR_HANDLE, RARHeaderData*);
using RARReadHeaderEx_t = int (*)(RAR_HANDLE, RARHeaderDataEx*);
using RARProcessFile_t = int (*)(RAR_HANDLE, int, char*, char*);
using RARProcessFileW_t = int (*)(RAR_HANDLE, int, wchar_t*, wchar_t*);
using RARSetCallback_t = void (*)(RAR_HANDLE, UNRARCALLBACK, RAR_LPARAM);
using RARSetChangeVolProc_t = void (*)(RAR_HANDLE, CHANGEVOLPROC);
using RARSetProcessDataProc_t = void (*)(RAR_HANDLE, PROCESSDATAPROC);
using RARSetPassword_t = void (*)(RAR_HANDLE, char*);
using RARGetDllVersion_t = int (*)();
}
