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

// Bytes in memory: either a view into static data or an owned copy.
struct Blob {
    std::shared_ptr<const std::string> owner;
    std::string_view bytes;
};

// The content of one file being served: compiled-in bytes, or a file on disk that is read in
// pieces as it is sent and never held whole.
class Source {
  public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // The whole content when it lies in memory already; nothing for a file on disk.
    virtual std::optional<std::string_view> memory() const { return std::nullopt; }
    // Modification time in nanoseconds since 1970; 0 for compiled-in bytes.
    virtual std::int64_t mtimeNs() const { return 0; }
    // Up to n bytes at offset: the count read, 0 at the end, -1 on an error.
    virtual std::int64_t readAt(std::uint64_t offset, char* buf, std::size_t n) = 0;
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
    virtual Kind open(const std::string& rel, std::shared_ptr<Source>& out) const = 0;
    // Entries sorted by name.
    virtual std::vector<DirEntry> list(const std::string& rel) const = 0;
    // stat and open in one walk of the path: what rel is, and when it is a file, the file
    // opened into out with the outcome of opening in opened.
    virtual Stat openFile(const std::string& rel, std::shared_ptr<Source>& out, Kind& opened) const;
};

// A table of (name, bytes) sorted by name; folders are implied by the names.
class TableTree : public Tree {
  public:
    TableTree(const www::EmbeddedFile* files, std::size_t count);
    Stat stat(const std::string& rel) const override;
    Kind open(const std::string& rel, std::shared_ptr<Source>& out) const override;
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
// component that could leave the root or name a device (":" or "\") is reported missing. A
// link is followed only when where it leads lies inside the root; other links, loops and
// over-long names count as missing, and listings leave such links out. Devices, pipes and
// sockets are never served.
class DiskTree : public Tree {
  public:
    explicit DiskTree(std::string root) : root_(std::move(root)) {}
    Stat stat(const std::string& rel) const override;
    Kind open(const std::string& rel, std::shared_ptr<Source>& out) const override;
    std::vector<DirEntry> list(const std::string& rel) const override;
    Stat openFile(const std::string& rel, std::shared_ptr<Source>& out,
                  Kind& opened) const override;
    const std::string& root() const { return root_; }

  private:
    struct Found;
    Found resolve(const std::string& rel) const;
    bool inside(const std::string& target) const;
    std::string root_;
    mutable std::optional<std::string> realRoot_;  // the root with its links resolved, once
};

// Reads a small file whole (at most max bytes, else false); false when it cannot be read.
bool readSmallFile(const std::string& path, std::string& out, std::size_t max = 1 << 20);

// True when every "/"-separated component is an ordinary name: not empty, ".", "..", and
// without "\", ":" or a NUL byte.
bool safeRelative(const std::string& rel);

}  // namespace pelmira
