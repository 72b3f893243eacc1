#include "mail/SubstituicaoDeVariaveis.h"

#include "mail/MotorDeVariaveis.h"

void SubstituicaoDeVariaveis::FindReplaceString(const QString &variavel, const QString &conteudo, QString &texto)
{
    if (variavel.isEmpty())
        return;
    qsizetype de = 0;
    while ((de = texto.indexOf(variavel, de, Qt::CaseSensitive)) >= 0) {
        texto.replace(de, variavel.size(), conteudo);
        de += conteudo.size();
    }
}

void SubstituicaoDeVariaveis::FindReplaceMemoText(const QString &variavel, const QString &conteudo,
                                                  QStringList &linhas)
{
    QStringList resultado;
    resultado.reserve(linhas.size());
    for (QString &linha : linhas) {
        if (!linha.contains(variavel, Qt::CaseSensitive)) {
            resultado.append(std::move(linha));
            continue;
        }
        FindReplaceString(variavel, conteudo, linha);
        resultado.append(Linhas(linha));
    }
    linhas = std::move(resultado);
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
