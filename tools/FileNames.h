// The files a user names: UTF-8 names as the system takes them, where they
// lead, and whether two of them are one file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// The path a UTF-8 name stands for, and back: on Windows names are UTF-16,
// and a narrow string would go through the ANSI code page.
std::filesystem::path PathFromUtf8(const std::string& name);
std::string Utf8FromPath(const std::filesystem::path& path);

// The folder a name lies in: "." for a name without one.
std::filesystem::path FolderOf(const std::filesystem::path& path);

// Opens a file to read its bytes; nullptr with errno set if it cannot.
std::FILE* OpenForReading(const std::filesystem::path& path);

// Where writing to path lands: through symbolic links, to the file they
// lead to, even one not made yet. False with a message for links that go
// round in a loop (or, on Windows, lead nowhere).
bool FollowLinks(const std::filesystem::path& path, std::filesystem::path& target, std::string& error);

// Whether writing to one name would write the file the other names: the
// same file, through a link or spelled another way, or one not made yet
// under the same name in the same folder.
bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other);

// Whether a stream reads or writes the very file path leads to: standard
// input redirected from a file the program is about to replace, or standard
// output redirected to it.
bool StreamOnFile(std::FILE* stream, const std::filesystem::path& path);

// Whether path names one of the process's standard streams (/dev/stdout),
// through links: that is written in place, through the stream's
// descriptor, never replaced.
bool NamesOwnStream(const std::filesystem::path& path);
