#pragma once

#include <atomic>
#include <cstddef>

// Memory for the small objects a tree makes by the hundred thousand (its
// nodes and their data), all of one size: carved out of large blocks and
// handed back to a list of free places, so that filling and emptying a tree
// of 100,000 people takes no trip through the general allocator per object
// and keeps the nodes of one list side by side. A place freed is used again
// by the next node; the blocks stay for the next list as long as the program
// runs. An object of another size (a derived class) goes to the general
// allocator.
class NodePool
{
public:
    NodePool(std::size_t size, std::size_t alignment);
    NodePool(const NodePool &) = delete;
    NodePool &operator=(const NodePool &) = delete;

    void *Allocate(std::size_t size);
    void Release(void *place, std::size_t size) noexcept;

private:
    struct Livre
    {
        Livre *proximo;
    };
    // Trees live on the window's thread; the lock only keeps a node made on
    // another thread from corrupting the list.
    class Trava;

    void cresce();

    const std::size_t m_objeto;  // the size of the objects kept here
    const std::size_t m_lugar;   // the room each takes, aligned
    std::size_t m_porBloco = 64; // places of the next block: doubles up to a largest one
    Livre *m_livres = nullptr;
    std::atomic_flag m_ocupado;
};
