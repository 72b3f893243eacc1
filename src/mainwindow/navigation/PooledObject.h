#pragma once

#include "mainwindow/navigation/NodePool.h"

#include <cstddef>

// Makes the objects of class T in a pool of their own size (see NodePool):
// T derives from PooledObject<T>. A class derived from T, of another size,
// is made by the general allocator; its destructor must be virtual if it is
// deleted through T.
template <typename T>
class PooledObject
{
public:
    static void *operator new(std::size_t size) { return pool().Allocate(size); }
    static void operator delete(void *place, std::size_t size) noexcept { pool().Release(place, size); }

private:
    static NodePool &pool()
    {
        // Never destroyed: a node released while the program ends still finds it.
        static NodePool *const p = new NodePool(sizeof(T), alignof(T));
        return *p;
    }
};
