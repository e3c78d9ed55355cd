#include "tree.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "paths.h"
#include "platform.h"
#include "text.h"

namespace fs = std::filesystem;

namespace pelmira {

bool safeRelative(const std::string& rel) {
    if (rel.empty()) return true;
    std::size_t i = 0;
    while (i <= rel.size()) {
        std::size_t j = rel.find('/', i);
        if (j == std::string::npos) j = rel.size();
        std::string_view seg(rel.data() + i, j - i);
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (seg.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
        i = j + 1;
    }
    return true;
}

Stat Tree::openFile(const std::string& rel, std::shared_ptr<Source>& out, Kind& opened) const {
    Stat st = stat(rel);
    opened = st.kind == Kind::file ? open(rel, out) : Kind::missing;
    return st;
}

TableTree::TableTree(const www::EmbeddedFile* files, std::size_t count)
    : files_(files), count_(count) {}

const www::EmbeddedFile* TableTree::find(const std::string& rel) const {
    auto end = files_ + count_;
    auto it =
        std::lower_bound(files_, end, rel, [](const www::EmbeddedFile& f, const std::string& k) {
            return std::strcmp(f.name, k.c_str()) < 0;
        });
    if (it != end && rel == it->name) return it;
    return nullptr;
}

bool TableTree::isDir(const std::string& rel) const {
    if (rel.empty()) return true;
    std::string prefix = rel + "/";
    auto end = files_ + count_;
    auto it =
        std::lower_bound(files_, end, prefix, [](const www::EmbeddedFile& f, const std::string& k) {
            return std::strcmp(f.name, k.c_str()) < 0;
        });
    return it != end && std::strncmp(it->name, prefix.c_str(), prefix.size()) == 0;
}

Stat TableTree::stat(const std::string& rel) const {
    Stat st;
    if (!safeRelative(rel)) return st;
    if (auto f = find(rel)) {
        st.kind = Kind::file;
        st.size = f->size;
    } else if (isDir(rel)) {
        st.kind = Kind::dir;
    }
    return st;
}

namespace {

class MemorySource : public Source {
  public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::optional<std::string_view> memory() const override { return bytes_; }
    std::int64_t readAt(std::uint64_t offset, char* buf, std::size_t n) override {
        if (offset >= bytes_.size()) return 0;
        auto part = bytes_.substr(offset, n);
        std::memcpy(buf, part.data(), part.size());
        return static_cast<std::int64_t>(part.size());
    }

  private:
    std::string_view bytes_;
};

class DiskSource : public Source {
  public:
    explicit DiskSource(std::unique_ptr<plat::InputFile> f) : f_(std::move(f)) {}
    std::uint64_t size() const override { return f_->size(); }
    std::int64_t mtimeNs() const override { return f_->mtimeNs(); }
    std::int64_t readAt(std::uint64_t offset, char* buf, std::size_t n) override {
        return f_->readAt(offset, buf, n);
    }

  private:
    std::unique_ptr<plat::InputFile> f_;
};

Kind kindOf(plat::FsError e) {
    switch (e) {
        case plat::FsError::none:
            return Kind::file;
        case plat::FsError::denied:
            return Kind::denied;
        case plat::FsError::other:
            return Kind::error;
        default:
            // Missing, or a name no file can have (too long, a loop of links).
            return Kind::missing;
    }
}

}  // namespace

Kind TableTree::open(const std::string& rel, std::shared_ptr<Source>& out) const {
    auto f = safeRelative(rel) ? find(rel) : nullptr;
    if (!f) return Kind::missing;
    out = std::make_shared<MemorySource>(
        std::string_view(reinterpret_cast<const char*>(f->data), f->size));
    return Kind::file;
}

std::vector<DirEntry> TableTree::list(const std::string& rel) const {
    std::string prefix = rel.empty() ? "" : rel + "/";
    std::vector<DirEntry> out;
    for (std::size_t i = 0; i < count_; ++i) {
        std::string_view name(files_[i].name);
        if (!startsWith(name, prefix)) continue;
        std::string_view rest = name.substr(prefix.size());
        auto slash = rest.find('/');
        DirEntry e{std::string(rest.substr(0, slash)), slash != std::string_view::npos};
        // The table is sorted, so entries of one sub-folder are adjacent.
        if (!out.empty() && out.back().name == e.name) continue;
        out.push_back(std::move(e));
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return out;
}

const TableTree& builtinTree() {
    static const TableTree tree(www::kFiles, www::kFileCount);
    return tree;
}

struct DiskTree::Found {
    Kind kind = Kind::missing;
    std::string path;
    plat::FileInfo info;
};

bool DiskTree::inside(const std::string& target) const {
    if (!realRoot_) {
        std::error_code ec;
        fs::path r = fs::canonical(u8path(root_), ec);
        realRoot_ = ec ? std::string() : pathText(r);
    }
    if (realRoot_->empty()) return false;
    fs::path t = u8path(target), r = u8path(*realRoot_);
    auto ti = t.begin();
    for (auto ri = r.begin(); ri != r.end(); ++ri, ++ti) {
        // A trailing separator of the root shows up as an empty last name.
        if (ri->empty() && std::next(ri) == r.end()) break;
        if (ti == t.end() || *ti != *ri) return false;
    }
    return true;
}

// One status call per name below the root; a link costs a resolution and the check that it
// stays inside.
DiskTree::Found DiskTree::resolve(const std::string& rel) const {
    Found f;
    if (root_.empty() || !safeRelative(rel)) return f;
    std::string path = root_;
    auto step = [&](bool last) {
        auto e = plat::fileInfo(path, false, f.info);
        if (e != plat::FsError::none) return kindOf(e);
        if (f.info.type == plat::FileInfo::Type::link) {
            std::error_code ec;
            fs::path real = fs::canonical(u8path(path), ec);
            if (ec || !inside(pathText(real))) return Kind::missing;
            path = pathText(real);
            e = plat::fileInfo(path, true, f.info);
            if (e != plat::FsError::none) return kindOf(e);
        }
        if (f.info.type == plat::FileInfo::Type::directory) return Kind::dir;
        if (f.info.type == plat::FileInfo::Type::regular && last) return Kind::file;
        return Kind::missing;  // devices, sockets, pipes; a file used as a folder
    };
    if (rel.empty()) {
        // The root itself: whatever it is reached through, it is ours.
        auto e = plat::fileInfo(path, true, f.info);
        f.kind = e != plat::FsError::none                         ? kindOf(e)
                 : f.info.type == plat::FileInfo::Type::directory ? Kind::dir
                                                                  : Kind::missing;
        f.path = path;
        return f;
    }
    std::size_t i = 0;
    while (i < rel.size()) {
        std::size_t j = rel.find('/', i);
        if (j == std::string::npos) j = rel.size();
        path = joinPath(path, std::string_view(rel).substr(i, j - i));
        Kind k = step(j == rel.size());
        if (k != Kind::dir && !(k == Kind::file && j == rel.size())) {
            f.kind = k;
            return f;
        }
        f.kind = k;
        i = j + 1;
    }
    f.path = path;
    return f;
}

// Whole seconds, rounded down, as dates on the wire have them.
static std::int64_t wholeSeconds(std::int64_t ns) {
    return ns >= 0 ? ns / 1000000000 : -((-ns + 999999999) / 1000000000);
}

Stat DiskTree::stat(const std::string& rel) const {
    Stat st;
    Found f = resolve(rel);
    st.kind = f.kind;
    if (f.kind != Kind::file && f.kind != Kind::dir) return st;
    if (f.kind == Kind::file) st.size = f.info.size;
    st.mtime = wholeSeconds(f.info.mtimeNs);
    return st;
}

static Kind openFound(const std::string& path, std::shared_ptr<Source>& out) {
    plat::FsError e;
    auto in = plat::openInput(path, &e);
    if (!in) return kindOf(e) == Kind::file ? Kind::error : kindOf(e);
    out = std::make_shared<DiskSource>(std::move(in));
    return Kind::file;
}

Kind DiskTree::open(const std::string& rel, std::shared_ptr<Source>& out) const {
    Found f = resolve(rel);
    if (f.kind != Kind::file) return f.kind == Kind::dir ? Kind::missing : f.kind;
    return openFound(f.path, out);
}

Stat DiskTree::openFile(const std::string& rel, std::shared_ptr<Source>& out, Kind& opened) const {
    Stat st;
    // The usual case in one open and one status call: the folders above walked as always, the
    // last name opened without following a link. A link, or anything unusual, goes the long
    // way below.
    if (!root_.empty() && !rel.empty() && safeRelative(rel)) {
        auto slash = rel.rfind('/');
        std::string dir = root_;
        std::string_view name = rel;
        if (slash != std::string::npos) {
            Found above = resolve(rel.substr(0, slash));
            if (above.kind != Kind::dir) {
                // A file used as a folder is as missing as a missing folder.
                st.kind = above.kind == Kind::file ? Kind::missing : above.kind;
                opened = Kind::missing;
                return st;
            }
            dir = std::move(above.path);
            name = name.substr(slash + 1);
        }
        plat::FileInfo info;
        plat::FsError e = plat::FsError::other;
        if (auto in = plat::openUnlinked(joinPath(dir, name), info, &e)) {
            st.kind = opened = Kind::file;
            st.size = in->size();
            st.mtime = wholeSeconds(in->mtimeNs());
            out = std::make_shared<DiskSource>(std::move(in));
            return st;
        }
        if (e == plat::FsError::missing ||
            (e == plat::FsError::none && info.type == plat::FileInfo::Type::other)) {
            // Not there, or a device, pipe or socket: never served.
            opened = Kind::missing;
            return st;
        }
        if (e == plat::FsError::none && info.type == plat::FileInfo::Type::directory) {
            st.kind = Kind::dir;
            st.mtime = wholeSeconds(info.mtimeNs);
            opened = Kind::missing;
            return st;
        }
    }
    Found f = resolve(rel);
    st.kind = f.kind;
    opened = Kind::missing;
    if (f.kind != Kind::file && f.kind != Kind::dir) return st;
    st.size = f.kind == Kind::file ? f.info.size : 0;
    st.mtime = wholeSeconds(f.info.mtimeNs);
    if (f.kind == Kind::file) {
        opened = openFound(f.path, out);
        // Size and date of what was opened, should the file have changed since its status.
        if (opened == Kind::file) {
            st.size = out->size();
            st.mtime = wholeSeconds(out->mtimeNs());
        }
    }
    return st;
}

std::vector<DirEntry> DiskTree::list(const std::string& rel) const {
    std::vector<DirEntry> out;
    Found f = resolve(rel);
    if (f.kind != Kind::dir) return out;
    std::error_code ec;
    for (fs::directory_iterator it(u8path(f.path), ec), end; !ec && it != end; it.increment(ec)) {
        std::string path = pathText(it->path());
        plat::FileInfo info;
        if (plat::fileInfo(path, false, info) != plat::FsError::none) continue;
        if (info.type == plat::FileInfo::Type::link) {
            // Only links that stay inside are shown, as only they are served.
            std::error_code e2;
            fs::path real = fs::canonical(it->path(), e2);
            if (e2 || !inside(pathText(real)) ||
                plat::fileInfo(pathText(real), true, info) != plat::FsError::none)
                continue;
        }
        out.push_back(
            {pathText(it->path().filename()), info.type == plat::FileInfo::Type::directory});
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return out;
}

bool readSmallFile(const std::string& path, std::string& out, std::size_t max) {
    plat::FsError e;
    auto in = plat::openInput(path, &e);
    if (!in || in->size() > max) return false;
    std::string text(static_cast<std::size_t>(in->size()), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        auto n = in->readAt(got, text.data() + got, text.size() - got);
        if (n < 0) return false;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    out = std::move(text);
    return true;
}

}  // namespace pelmira
