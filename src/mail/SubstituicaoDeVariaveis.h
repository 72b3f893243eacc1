#pragma once

#include <QString>
#include <QStringList>

class MotorDeVariaveis;

// The replacement of variables in a subject and a body. It works inside one
// line at a time, so a variable split by a line break is left as it is; a
// value with line breaks turns its line into several; every occurrence is
// replaced and the search goes on after the inserted text, so a value that
// holds a variable's name is never expanded again.
class SubstituicaoDeVariaveis
{
public:
    struct Texto
    {
        QString assunto;
        QString corpo;
    };

    static void FindReplaceString(const QString &variavel, const QString &conteudo, QString &texto);
    static void FindReplaceMemoText(const QString &variavel, const QString &conteudo, QStringList &linhas);

    // The lines of a text (a break is "\n" or "\r\n") and back.
    static QStringList Linhas(const QString &texto);
    static QString Junta(const QStringList &linhas);

    // Each variable in use resolved once, in order, and replaced in the
    // subject and in every line of the body.
    static Texto Substitui(MotorDeVariaveis &motor, const QStringList &variaveis, const Texto &modelo,
                           bool paraCarta);
};
