#include "tree.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "paths.h"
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

Kind TableTree::read(const std::string& rel, Blob& out) const {
    auto f = safeRelative(rel) ? find(rel) : nullptr;
    if (!f) return Kind::missing;
    out.owner.reset();
    out.bytes = std::string_view(reinterpret_cast<const char*>(f->data), f->size);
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

static fs::path joinBelow(const std::string& root, const std::string& rel) {
    fs::path p = u8path(root);
    std::size_t i = 0;
    while (i < rel.size()) {
        std::size_t j = rel.find('/', i);
        if (j == std::string::npos) j = rel.size();
        p /= u8path(rel.substr(i, j - i));
        i = j + 1;
    }
    return p;
}

Stat DiskTree::stat(const std::string& rel) const {
    Stat st;
    if (root_.empty() || !safeRelative(rel)) return st;
    std::error_code ec;
    fs::path p = joinBelow(root_, rel);
    auto s = fs::status(p, ec);
    if (ec) {
        if (ec == std::errc::permission_denied)
            st.kind = Kind::denied;
        else if (ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
            st.kind = Kind::error;
        return st;
    }
    if (s.type() == fs::file_type::directory) {
        st.kind = Kind::dir;
    } else if (s.type() == fs::file_type::regular) {
        st.kind = Kind::file;
        st.size = fs::file_size(p, ec);
        if (ec) st.size = 0;
    } else {
        return st;  // devices, sockets, pipes: never served
    }
    auto t = fs::last_write_time(p, ec);
    if (!ec) {
        auto sys = std::chrono::file_clock::to_sys(t);
        st.mtime = std::chrono::duration_cast<std::chrono::seconds>(sys.time_since_epoch()).count();
    }
    return st;
}

Kind DiskTree::read(const std::string& rel, Blob& out) const {
    if (root_.empty() || !safeRelative(rel)) return Kind::missing;
    errno = 0;
    std::ifstream in(joinBelow(root_, rel), std::ios::binary);
    if (!in) return errno == EACCES ? Kind::denied : Kind::error;
    auto data = std::make_shared<std::string>();
    std::error_code ec;
    auto size = fs::file_size(joinBelow(root_, rel), ec);
    if (!ec) data->reserve(size);
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) data->append(buf, in.gcount());
    if (in.bad()) return Kind::error;
    out.bytes = *data;
    out.owner = std::move(data);
    return Kind::file;
}

std::vector<DirEntry> DiskTree::list(const std::string& rel) const {
    std::vector<DirEntry> out;
    if (root_.empty() || !safeRelative(rel)) return out;
    std::error_code ec;
    for (fs::directory_iterator it(joinBelow(root_, rel), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code e2;
        out.push_back({pathText(it->path().filename()), it->is_directory(e2)});
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.name < b.name; });
    return out;
}

}  // namespace pelmira
