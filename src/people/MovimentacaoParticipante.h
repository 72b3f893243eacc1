#pragma once

#include <QDate>
#include <QString>
#include <QVector>

class JetConnection;
class MessageService;
class TdmParticipantes;
class TSessao;

// A person's membership movements without a window: the reasons by
// direction, the person's movements, the checks of a save in their order,
// the save, the delete and the bond proposed after it.
class MovimentacaoParticipante
{
public:
    struct TipoMovimento
    {
        int codigo = 0;
        QString nome, sentido;
    };
    struct Movimento
    {
        int codigo = 0;  // 0 for a new movement
        int tipo = 0;
        QString sentido;  // "A" admission, "D" dismissal
        QDate data;
        QString externo = QStringLiteral("N");
        QString igreja, cidadeIgreja, ufIgreja, pastor, convencaoSinodo, assocPresbit, microregiao;
        int numAta = 0;  // 0 is stored as empty
        QString nomeTipo;
    };
    // The box a refused save brings forward.
    enum class Foco { Nenhum, Data, Motivo, Sentido };

    static const QString kIncluir;
    static const QString kAlterar;
    static const QString kExcluir;

    MovimentacaoParticipante(TSessao &sessao, TdmParticipantes &participantes);

    // The reasons usable for a direction ("A" or "D": that letter or "B"); every reason for an empty direction.
    QVector<TipoMovimento> Tipos(const QString &sentido = QString());
    QVector<Movimento> Movimentos(int pessoa);
    // The distinct values already stored in a free-text column of the movements.
    QStringList ValoresGuardados(const QString &coluna);

    bool Checa(int pessoa, const Movimento &m, Foco *foco = nullptr);
    // The saved movement's code after the checks; 0 when refused or failed.
    int Salva(int pessoa, const Movimento &m, Foco *foco = nullptr);
    bool Exclui(int codigo);

    // The bond the chooser proposes after a movement of that direction.
    static QString VinculoProposto(const QString &sentido);
    // The question after a save, with the person's name and bond name.
    bool PerguntaMudaVinculo(const QString &nome, const QString &vinculo);
    // The reminder about teams after a dismissal or an exclusion.
    void LembraEquipes(const QString &codigoVinculo);

private:
    bool pergunta(const QString &texto);

    TSessao &m_sessao;
    TdmParticipantes &m_participantes;
    JetConnection &m_db;
    MessageService &m_messages;
};
