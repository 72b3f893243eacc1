#include "mail/SubstituicaoDeVariaveis.h"

#include "mail/MotorDeVariaveis.h"

namespace {

// Replaces from the first occurrence on; false when there is none.
bool substitui(const QString &variavel, const QString &conteudo, QString &texto)
{
    qsizetype de = variavel.isEmpty() ? -1 : texto.indexOf(variavel, 0, Qt::CaseSensitive);
    if (de < 0)
        return false;
    do {
        texto.replace(de, variavel.size(), conteudo);
        de = texto.indexOf(variavel, de + conteudo.size(), Qt::CaseSensitive);
    } while (de >= 0);
    return true;
}

} // namespace

void SubstituicaoDeVariaveis::FindReplaceString(const QString &variavel, const QString &conteudo, QString &texto)
{
    substitui(variavel, conteudo, texto);
}

void SubstituicaoDeVariaveis::FindReplaceMemoText(const QString &variavel, const QString &conteudo,
                                                  QStringList &linhas)
{
    const bool quebra = conteudo.contains(u'\n') || conteudo.contains(u'\r');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!substitui(variavel, conteudo, linhas[i]) || !quebra)
            continue;
        // The line becomes as many lines as the value brought; the search
        // goes on after them.
        const QStringList partes = Linhas(linhas.at(i));
        linhas.removeAt(i);
        for (qsizetype p = 0; p < partes.size(); ++p)
            linhas.insert(i + p, partes.at(p));
        i += partes.size() - 1;
    }
}

QStringList SubstituicaoDeVariaveis::Linhas(const QString &texto)
{
    QString normalizado = texto;
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return normalizado.split(u'\n');
}

QString SubstituicaoDeVariaveis::Junta(const QStringList &linhas)
{
    return linhas.join(u'\n');
}

SubstituicaoDeVariaveis::Texto SubstituicaoDeVariaveis::Substitui(MotorDeVariaveis &motor,
                                                                  const QStringList &variaveis,
                                                                  const Texto &modelo, bool paraCarta)
{
    Texto texto{modelo.assunto, QString()};
    QStringList linhas = Linhas(modelo.corpo);
    for (const QString &variavel : variaveis) {
        const QString conteudo = motor.RetornaConteudoVariavel(variavel, paraCarta);
        FindReplaceString(variavel, conteudo, texto.assunto);
        FindReplaceMemoText(variavel, conteudo, linhas);
    }
    texto.corpo = Junta(linhas);
    return texto;
}
