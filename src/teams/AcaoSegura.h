#pragma once

#include "core/db/DbError.h"
#include "core/services/MessageService.h"

#include <functional>

// What a button of the class tabs runs: a failure of the database is told
// to the user and never leaves the event loop.
namespace AcaoSegura {

inline void Roda(MessageService &messages, const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const DbError &e) {
        messages.ShowMessage(e.message());
    }
}

} // namespace AcaoSegura
