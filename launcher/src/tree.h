// A read-only file tree the content server serves from: the compiled-in www/ or an override
// folder on disk. Paths are relative, "/"-separated, with no leading slash ("" is the top).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "embedded.h"

namespace pelmira {

enum class Kind { missing, file, dir, denied, error };

struct Stat {
    Kind kind = Kind::missing;
    std::uint64_t size = 0;
    std::optional<std::int64_t> mtime;  // unix seconds; none for compiled-in files
};

// File bytes: either a view into static data or an owned copy.
struct Blob {
    std::shared_ptr<const std::string> owner;
    std::string_view bytes;
};

struct DirEntry {
    std::string name;
    bool isDir = false;
};

class Tree {
  public:
    virtual ~Tree() = default;
    virtual Stat stat(const std::string& rel) const = 0;
    // Kind::file on success; Kind::denied or Kind::error when the file cannot be read.
    virtual Kind read(const std::string& rel, Blob& out) const = 0;
    // Entries sorted by name.
    virtual std::vector<DirEntry> list(const std::string& rel) const = 0;
};

// A table of (name, bytes) sorted by name; folders are implied by the names.
class TableTree : public Tree {
  public:
    TableTree(const www::EmbeddedFile* files, std::size_t count);
    Stat stat(const std::string& rel) const override;
    Kind read(const std::string& rel, Blob& out) const override;
    std::vector<DirEntry> list(const std::string& rel) const override;
    bool has(const std::string& rel) const { return find(rel) != nullptr; }

  private:
    const www::EmbeddedFile* find(const std::string& rel) const;
    bool isDir(const std::string& rel) const;
    const www::EmbeddedFile* files_;
    std::size_t count_;
};

// The compiled-in www/ tree.
const TableTree& builtinTree();

// A folder on disk. Names are joined below the root component by component; a name with a
// component that could leave the root or name a device (":" or "\") is reported missing.
class DiskTree : public Tree {
  public:
    explicit DiskTree(std::string root) : root_(std::move(root)) {}
    Stat stat(const std::string& rel) const override;
    Kind read(const std::string& rel, Blob& out) const override;
    std::vector<DirEntry> list(const std::string& rel) const override;
    const std::string& root() const { return root_; }

  private:
    std::string root_;
};

// True when every "/"-separated component is an ordinary name: not empty, ".", "..", and
// without "\", ":" or a NUL byte.
bool safeRelative(const std::string& rel);

}  // namespace pelmira
