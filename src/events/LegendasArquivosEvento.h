#pragma once

#include <QString>

// The captions of an event's order-of-service text and of its two
// documents, on its page and in its menu ("Abre ..."), and of an event
// type's template: the type's own names when it has them, otherwise taken
// from the first keyword found in the upper-cased caption of the node.
class LegendasArquivosEvento
{
public:
    struct Legendas
    {
        QString texto, arquivo1, arquivo2;
        QString modelo;
        QString abreArquivo1, abreArquivo2;
    };

    static Legendas Para(const QString &legendaDoNo, const QString &nomeTexto = QString(),
                         const QString &nomeArquivo1 = QString(), const QString &nomeArquivo2 = QString());
};
