#include "runtime/LeasedFileMap.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace runtime {

namespace {

// A mapping's life. The signal handler may run in any thread at any time, so each change of
// state that both sides make is one compare-and-swap.
enum State : int {
    Free,      // the slot is unused
    Leasing,   // taking the lease and mapping the file
    Mapped,    // the file is mapped under its lease
    Copying,   // the handler is copying the bytes
    Copied,    // the bytes are the program's own; the lease is given back
    LeaseLost, // the lease was broken before the file was mapped
    Closing    // the mapping is going; the handler leaves it
};

struct Slot {
    std::atomic<int> state{Free};
    std::atomic<int> descriptor{-1}; // a copy of the opener's, holding the lease
    char* data = nullptr;
    std::size_t size = 0;
};

// A few large files at a time: the book and an archive or a file to merge.
std::array<Slot, 8> slots;

int leaseSignal()
{
    return SIGRTMIN + 3;
}

// Another program is about to open the file for writing or cut it: its bytes become the
// program's own, where they are, and the lease goes back.
void copyInPlace(Slot& slot)
{
    void* copy = ::mmap(nullptr, slot.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (copy != MAP_FAILED) {
        std::memcpy(copy, slot.data, slot.size);
        ::mprotect(copy, slot.size, PROT_READ);
        // Takes the copy's place over the mapping in one step: a reader sees the same bytes throughout.
        if (::mremap(copy, slot.size, slot.size, MREMAP_MAYMOVE | MREMAP_FIXED, slot.data) == MAP_FAILED)
            ::munmap(copy, slot.size);
    }
    ::fcntl(slot.descriptor, F_SETLEASE, F_UNLCK);
}

void leaseBroken(int, siginfo_t* info, void*)
{
    const int savedErrno = errno;
    for (Slot& slot : slots) {
        if (slot.descriptor != info->si_fd)
            continue;
        int state = Mapped;
        if (slot.state.compare_exchange_strong(state, Copying)) {
            copyInPlace(slot);
            slot.state.store(Copied);
        } else if (state == Leasing && slot.state.compare_exchange_strong(state, LeaseLost)) {
            ::fcntl(slot.descriptor, F_SETLEASE, F_UNLCK);
        }
    }
    errno = savedErrno;
}

// The handler is installed once; where the signal is taken already, nothing is mapped.
bool handlerInstalled()
{
    static const bool installed = [] {
        struct sigaction current {};
        if (::sigaction(leaseSignal(), nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            return false;
        struct sigaction action {};
        action.sa_sigaction = leaseBroken;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        return ::sigaction(leaseSignal(), &action, nullptr) == 0;
    }();
    return installed;
}

Slot* claimSlot()
{
    for (Slot& slot : slots) {
        int state = Free;
        if (slot.state.compare_exchange_strong(state, Leasing))
            return &slot;
    }
    return nullptr;
}

void freeSlot(Slot& slot)
{
    if (slot.data != nullptr)
        ::munmap(slot.data, slot.size);
    if (slot.descriptor >= 0)
        ::close(slot.descriptor);
    slot.data = nullptr;
    slot.size = 0;
    slot.descriptor = -1;
    slot.state.store(Free);
}

} // namespace

std::unique_ptr<LeasedFileMap> LeasedFileMap::Map(int descriptor)
{
    if (!handlerInstalled())
        return nullptr;
    Slot* slot = claimSlot();
    if (slot == nullptr)
        return nullptr;
    // A copy of the descriptor of its own holds the lease as long as the mapping lives.
    slot->descriptor = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    struct stat status {};
    if (slot->descriptor < 0 || ::fcntl(slot->descriptor, F_SETSIG, leaseSignal()) != 0
        || ::fcntl(slot->descriptor, F_SETLEASE, F_RDLCK) != 0 || ::fstat(slot->descriptor, &status) != 0
        || status.st_size <= 0) {
        freeSlot(*slot);
        return nullptr;
    }
    // The size under the lease: the file can no longer be cut short unseen.
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, slot->descriptor, 0);
    if (mapped == MAP_FAILED) {
        ::fcntl(slot->descriptor, F_SETLEASE, F_UNLCK);
        freeSlot(*slot);
        return nullptr;
    }
    // Only advice: the text not yet in the file cache is read into it in pieces of 2 MiB, which this
    // mapping and the next program's take a piece at a time, where a 4 KiB page at a time costs a
    // fault each 64 KiB and an entry each page, made and taken down again.
    ::madvise(mapped, size, MADV_HUGEPAGE);
    slot->data = static_cast<char*>(mapped);
    slot->size = size;
    int state = Leasing;
    if (!slot->state.compare_exchange_strong(state, Mapped)) {
        // The lease was broken while the file was being mapped: the reader reads the file instead.
        freeSlot(*slot);
        return nullptr;
    }
    return std::unique_ptr<LeasedFileMap>(
        new LeasedFileMap(static_cast<int>(slot - slots.data()), slot->data, size));
}

LeasedFileMap::~LeasedFileMap()
{
    Slot& slot = slots[static_cast<std::size_t>(slot_)];
    int state = Mapped;
    // Once the handler has begun copying, it finishes before the mapping goes.
    while (!slot.state.compare_exchange_weak(state, Closing) && state != Copied)
        state = Mapped;
    if (state != Copied)
        ::fcntl(slot.descriptor, F_SETLEASE, F_UNLCK);
    freeSlot(slot);
}

} // namespace runtime
