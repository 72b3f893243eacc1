/*
 * Hands out fixed-size places from a linked free list threaded through the unused places
 * themselves. Allocate pops the head, adding a block when the list is empty, and Release pushes
 * the place back. Both compare the size before taking the lock, so an object must be released with
 * the size it was allocated with.
 */
#include "mainwindow/navigation/NodePool.h"

#include <algorithm>
#include <new>
#include <thread>

namespace {

constexpr std::size_t kMaiorBloco = 4096;  // places

} // namespace

class NodePool::Trava
{
public:
    explicit Trava(std::atomic_flag &ocupado) : m_ocupado(ocupado)
    {
        while (m_ocupado.test_and_set(std::memory_order_acquire))
            std::this_thread::yield();
    }
    ~Trava() { m_ocupado.clear(std::memory_order_release); }
    Trava(const Trava &) = delete;
    Trava &operator=(const Trava &) = delete;

private:
    std::atomic_flag &m_ocupado;
};

// Size 20 with alignment 8 takes (20 + 7) / 8 * 8 = 24 bytes; the maximum leaves a very small
// object room for the link.
NodePool::NodePool(std::size_t size, std::size_t alignment)
    : m_objeto(size), m_lugar(std::max((size + alignment - 1) / alignment * alignment, sizeof(Livre)))
{
}

void NodePool::cresce()
{
    // A block is never given back: its places serve the next lists.
    auto *bloco = static_cast<std::byte *>(::operator new(m_lugar * m_porBloco));
    // Pushed from the last place to the first, so a new block is handed out in ascending address
    // order.
    for (std::size_t i = m_porBloco; i-- > 0;)
        m_livres = new (bloco + i * m_lugar) Livre{m_livres};
    m_porBloco = std::min(2 * m_porBloco, kMaiorBloco);
}

void *NodePool::Allocate(std::size_t size)
{
    if (size != m_objeto)
        return ::operator new(size);
    Trava trava(m_ocupado);
    if (!m_livres)
        cresce();
    Livre *livre = m_livres;
    m_livres = livre->proximo;
    return livre;
}

void NodePool::Release(void *place, std::size_t size) noexcept
{
    if (!place)
        return;
    if (size != m_objeto) {
        ::operator delete(place);
        return;
    }
    Trava trava(m_ocupado);
    m_livres = new (place) Livre{m_livres};
}
