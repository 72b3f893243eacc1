#pragma once

#include "core/frames/ItemDeLista.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include <optional>

class JetConnection;
class JetTransaction;
class MessageService;
class TSessao;

// The hymnal records, the numbered Bible readings of a hymnal and the
// authors of hymns: their saves with the checks of names and numbers, the
// refusals to delete what other records still use, and the protection of
// what came from the partner hymnal.
class TdmHinarios : public QObject
{
    Q_OBJECT

public:
    struct Hinario
    {
        int Codigo = 0;
        QString Nome;
        QVariant CodEditora;
        QString Importado = QStringLiteral("N");
        // The front-matter texts (RTF) by column.
        QVariantMap Textos;

        bool operator==(const Hinario &) const = default;
    };

    struct Leitura
    {
        int Codigo = 0;
        QString Numero;  // as typed; stored left-padded with "0" to 6
        QString Nome;
        int CodHinario = 0;
        QString Texto;
        QString Origem;
        QString Descricao;
        QString Importada = QStringLiteral("N");

        bool operator==(const Leitura &) const = default;
    };

    struct Autor
    {
        int Codigo = 0;
        QString Nome;
        QString PeriodoVida;
        QString Seculo;
        int IDHinario = 0;

        bool operator==(const Autor &) const = default;
    };

    // How a save ended: written; stopped by a check; or not written because
    // another station changed or deleted the record after this one read it.
    // The user was told why in the last two.
    enum class Gravacao { Gravada, Recusada, AlteradaPorOutraEstacao };

    TdmHinarios(TSessao &sessao, QObject *parent = nullptr);

    // Hymnals by name.
    QVector<Hinario> Hinarios() const;
    // The publishers offered: the legal persons of the people register by
    // name.
    QVector<ItemDeLista> Editoras() const;
    // The front-matter columns, each with its tab's caption, in the tabs' order.
    static const QVector<QPair<QString, QString>> &TextosDoHinario();
    std::optional<Hinario> CarregaHinario(int codigo) const;
    // lido: the record as read when its change began; none for a new one.
    Gravacao SalvaHinario(Hinario &h, const std::optional<Hinario> &lido);
    // Asks, then deletes unless songs still belong to the hymnal (its
    // readings go with it).
    bool ExcluiHinario(int codigo, const QString &legenda);

    // The readings of a hymnal by number.
    QVector<Leitura> LeiturasDoHinario(int codHinario) const;
    // Every reading of every hymnal by title, for the order of service.
    QVector<Leitura> LeiturasBiblicas() const;
    std::optional<Leitura> CarregaLeitura(int codigo) const;
    // The checks in order (number, title, text, references, number free in
    // the hymnal among readings and hymns); inserting gives the code.
    Gravacao SalvaLeitura(Leitura &l, const std::optional<Leitura> &lido);
    bool ExcluiLeitura(int codigo);
    // The forms of use offered: the usual ones, or the distinct forms in use
    // once a reading was saved with another one.
    QStringList FormasDeUso() const { return m_formasDeUso; }
    // The caption of a reading node: the last three digits of the number,
    // " - " and the title.
    static QString LegendaDaLeitura(const Leitura &l);

    // Authors by name.
    QVector<Autor> Autores() const;
    Gravacao SalvaAutor(Autor &a, const std::optional<Autor> &lido);
    bool ExcluiAutor(int codigo);
    // "(séc. 19)" -> "(1801-1900)"; an empty or unknown item gives "".
    static QString RetornaPeriodo(const QString &seculo);
    // "(1850-1920)" from the two year boxes.
    static QString PeriodoDosAnos(const QString &de, const QString &ate);
    static QStringList Seculos();

private:
    bool campoVazio(const QString &legenda, const QString &valor) const;
    bool confirma(const QString &pergunta) const;
    void atualizaFormasDeUso(const QString &descricao);
    std::optional<Autor> carregaAutor(int codigo) const;
    // Inside the save's transaction: whether the record read again differs
    // from the one read when the change began (telling the user so).
    template <typename Registro>
    bool alteradoPorOutraEstacao(JetTransaction &transacao, const std::optional<Registro> &agora,
                                 const std::optional<Registro> &lido, const QString &mensagem) const;

    TSessao &m_sessao;
    JetConnection &m_db;
    MessageService &m_mensagens;
    QStringList m_formasDeUso;
};
