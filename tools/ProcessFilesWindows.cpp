// A stream's file on Windows, by volume and index (or, where Wine will not tell the volume, by what stands
// in for it).
#include <windows.h>

#include <io.h>

#include "tools/ProcessFiles.h"
#include "tools/WindowsFiles.h"

bool IdentifyStream(std::FILE* stream, TFileIdentity& identity) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_DISK && IdentifyHandle(handle, identity);
}
