#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class MessageService;

// The small list editors of the repertoire (authorship lines, the sources of
// a Bible reading, the usage lines of a song) work alike: a list of lines,
// a box with the selected line, lines moved up and down, and a toolbar that
// adds, changes, deletes, records and cancels. This is that pattern without
// a window; the windows only show its state. The lines are kept in one memo
// column joined with line breaks.
class TListaDeLinhas
{
public:
    enum class Operacao { Lendo, Incluindo, Alterando };
    // What the box shows after a line was deleted.
    enum class CaixaAposExcluir { Vazia, PrimeiraLinha };

    struct Opcoes
    {
        QString perguntaExclusao;  // empty: deletes without asking
        CaixaAposExcluir caixaAposExcluir = CaixaAposExcluir::Vazia;
        // Checks a line before it is recorded; shows its own message.
        std::function<bool(const QString &linha)> aceitaLinha;
        // Receives every line when "Grava" or "OK" writes the memo.
        std::function<void(const QStringList &linhas)> gravaMemo;
    };

    TListaDeLinhas(MessageService &mensagens, Opcoes opcoes);

    static QStringList Separa(const QString &memo);
    static QString Junta(const QStringList &linhas);

    void Carrega(const QStringList &linhas);
    void Seleciona(int indice);
    void Novo();
    bool Altera();
    bool Exclui();
    bool Grava(const QString &linha);
    void Cancela();
    void Sobe();
    void Desce();
    void OK();

    Operacao Estado() const { return m_operacao; }
    QString NomeDaOperacao() const;
    const QStringList &Linhas() const { return m_linhas; }
    int Selecionada() const { return m_selecionada; }
    // What the line box shows while reading.
    QString Caixa() const { return m_caixa; }

    bool Lendo() const { return m_operacao == Operacao::Lendo; }
    bool PodeNovo() const { return Lendo(); }
    bool PodeAlterar() const { return Lendo() && m_selecionada >= 0; }
    bool PodeExcluir() const { return PodeAlterar(); }
    bool PodeGravar() const { return !Lendo(); }
    bool PodeCancelar() const { return !Lendo(); }
    bool PodeOK() const { return Lendo(); }
    bool PodeSubir() const { return Lendo() && m_selecionada > 0; }
    bool PodeDescer() const { return Lendo() && m_selecionada >= 0 && m_selecionada < m_linhas.size() - 1; }

private:
    bool haSelecao() const;
    void selecionaUltima();
    void move(int passo);

    MessageService &m_mensagens;
    Opcoes m_opcoes;
    QStringList m_linhas;
    int m_selecionada = -1;
    QString m_caixa;
    Operacao m_operacao = Operacao::Lendo;
};
