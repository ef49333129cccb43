#include "gfx/font_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gfx {

namespace {

struct FileStream {
    FT_StreamRec rec{};
    int fd = -1;
};

// FreeType's read callback: with count 0 it only asks whether offset may be sought.
unsigned long read_file(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    if (count == 0) return offset > stream->size ? 1 : 0;
    const int fd = static_cast<FileStream*>(stream->descriptor.pointer)->fd;
    unsigned long done = 0;
    while (done < count) {
        ssize_t n = pread(fd, buffer + done, count - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<unsigned long>(n);
    }
    return done;
}

// Called once the face is done with, and when opening it fails.
void close_file(FT_Stream stream)
{
    auto* file = static_cast<FileStream*>(stream->descriptor.pointer);
    close(file->fd);
    delete file;
}

} // namespace

FT_Error open_face_file(FT_Library library, const std::string& path, int index, FT_Face* face)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FT_Err_Cannot_Open_Resource;
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        close(fd);
        return FT_Err_Cannot_Open_Resource;
    }
    auto* file = new FileStream;
    file->fd = fd;
    file->rec.size = static_cast<unsigned long>(st.st_size);
    file->rec.descriptor.pointer = file;
    file->rec.read = &read_file;
    file->rec.close = &close_file;

    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &file->rec;
    return FT_Open_Face(library, &args, index, face); // closes the stream itself on failure
}

} // namespace gfx
