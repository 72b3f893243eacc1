#pragma once

#include <QString>

// The captions of an event's order-of-service text and of its two
// documents: the type's own names when it has them, otherwise taken from the
// first keyword found in the upper-cased caption of the event's node.
class LegendasArquivosEvento
{
public:
    struct Legendas
    {
        QString texto, arquivo1, arquivo2;
    };

    static Legendas Para(const QString &legendaDoNo, const QString &nomeTexto = QString(),
                         const QString &nomeArquivo1 = QString(), const QString &nomeArquivo2 = QString());
};
