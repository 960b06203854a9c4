// The twelve entry points of the loaded UnRAR library, resolved by name.
// Null while no library is loaded (or one of them is missing).
#pragma once

#include "unrar/unrar.h"

namespace rar_dll {
extern RAROpenArchive_t RAROpenArchive;
extern RAROpenArchiveEx_t RAROpenArchiveEx;
extern RARCloseArchive_t RARCloseArchive;
extern RARReadHeader_t RARReadHeader;
extern RARReadHeaderEx_t RARReadHeaderEx;
extern RARProcessFile_t RARProcessFile;
extern RARProcessFileW_t RARProcessFileW;
extern RARSetCallback_t RARSetCallback;
extern RARSetChangeVolProc_t RARSetChangeVolProc;
extern RARSetProcessDataProc_t RARSetProcessDataProc;
extern RARSetPassword_t RARSetPassword;
extern RARGetDllVersion_t RARGetDllVersion;

// Whether the current binding has every entry point.
bool cargada();
} // namespace rar_dll
