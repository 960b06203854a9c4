// A library of the UnRAR interface that says it is of version 3, older than
// the reader accepts without a word; it opens nothing. Built a second time
// without RARProcessFileW (UNRAR_SIN_PROCESS_FILE_W), as a library that
// lacks one of the calls.
#include "unrar/unrar.h"

#ifdef _WIN32
#define EXPORTAR extern "C" __declspec(dllexport)
#else
#define EXPORTAR extern "C" __attribute__((visibility("default")))
#endif

EXPORTAR RAR_HANDLE RAROpenArchive(RAROpenArchiveData* d) {
    d->OpenResult = ERAR_EOPEN;
    return nullptr;
}
EXPORTAR RAR_HANDLE RAROpenArchiveEx(RAROpenArchiveDataEx* d) {
    d->OpenResult = ERAR_EOPEN;
    return nullptr;
}
EXPORTAR int RARCloseArchive(RAR_HANDLE) {
    return ERAR_ECLOSE;
}
EXPORTAR int RARReadHeader(RAR_HANDLE, RARHeaderData*) {
    return ERAR_BAD_ARCHIVE;
}
EXPORTAR int RARReadHeaderEx(RAR_HANDLE, RARHeaderDataEx*) {
    return ERAR_BAD_ARCHIVE;
}
EXPORTAR int RARProcessFile(RAR_HANDLE, int, char*, char*) {
    return ERAR_BAD_ARCHIVE;
}
#ifndef UNRAR_SIN_PROCESS_FILE_W
EXPORTAR int RARProcessFileW(RAR_HANDLE, int, wchar_t*, wchar_t*) {
    return ERAR_BAD_ARCHIVE;
}
#endif
EXPORTAR void RARSetCallback(RAR_HANDLE, UNRARCALLBACK, RAR_LPARAM) {}
EXPORTAR void RARSetChangeVolProc(RAR_HANDLE, CHANGEVOLPROC) {}
EXPORTAR void RARSetProcessDataProc(RAR_HANDLE, PROCESSDATAPROC) {}
EXPORTAR void RARSetPassword(RAR_HANDLE, char*) {}
EXPORTAR int RARGetDllVersion() {
    return 3;
}
