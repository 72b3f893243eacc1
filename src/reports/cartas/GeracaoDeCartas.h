#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class JetRecordset;
class ModeloDeCarta;
class VariaveisDasCartas;

// One run of letters, without a window: for each person, in order, the
// template's variables get the person's values and the photo, the letter is
// saved under a name of its own in the working folder and/or handed to the
// printing; after each letter the caller may stop the run.
class GeracaoDeCartas
{
public:
    struct Opcoes
    {
        bool salvar = true;
        bool imprimir = true;
        // The check mode: each value missing for a person is listed.
        bool verificar = false;
    };

    struct Contexto
    {
        VariaveisDasCartas &variaveis;
        // Prepared with the variables in use (and the photo's mark).
        const ModeloDeCarta &modelo;
        QString caminhoDoModelo;
        QString pastaDeTrabalho;
        std::function<QDateTime()> agora;
        // After each letter (done of total, the person's name): false stops the run.
        std::function<bool(int feitas, int total, const QString &nome)> progresso = {};
        // The letter's RTF, when "Imprimir" is ticked.
        std::function<void(const QByteArray &carta)> imprime = {};
    };

    struct Resultado
    {
        int feitas = 0;
        bool parada = false;
        QStringList arquivos;
        // The missing-values list: its header, then a line per value (check mode).
        QStringList faltantes;
        // Why the run ended early (a letter that could not be written).
        QString erro;
    };

    static Resultado Executa(const Contexto &ctx, const JetRecordset &pessoas, const QList<int> &linhas,
                             const Opcoes &opcoes);
    // The letter of the person at that row.
    static QByteArray Carta(VariaveisDasCartas &variaveis, const ModeloDeCarta &modelo, const JetRecordset &pessoas,
                            int linha);

private:
    static QString salva(const Contexto &ctx, const QString &nome, const QByteArray &carta, QString *erro);
};
