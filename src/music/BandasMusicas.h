#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
#include <functional>

class ArvoreMusicas;
class JetConnection;
class MessageService;
class RecordStateProtocol;
class U_ChangeNode;

// The songs view's four bands: "Todas as Músicas", "Músicas do Tema",
// "Músicas do Evento" and "Adiciona Uma Música", in part an accordion, and
// what each of them puts in the songs tree and in the home list. Nothing is
// done while a record is being edited: a new list would take the record's
// node away.
class BandasMusicas
{
public:
    enum Banda { TodasAsMusicas, MusicasDoTema, MusicasDoEvento, AdicionaUmaMusica };
    static constexpr int kBandas = 4;
    // One entry of a chooser: the record's code, its name and what the list shows.
    struct Opcao
    {
        int codigo = 0;
        QString nome;
        QString legenda;
    };
    using Opcoes = QVector<Opcao>;

    BandasMusicas(ArvoreMusicas &construtor, U_ChangeNode &navegacao, RecordStateProtocol &estado, JetConnection &db,
                  MessageService &mensagens);

    static QString Legenda(Banda banda);
    bool Aberta(Banda banda) const { return m_abertas.at(size_t(banda)); }
    // The window follows every band the rules open or close.
    void SetAoMudar(std::function<void(Banda, bool aberta)> aoMudar) { m_aoMudar = std::move(aoMudar); }

    // A band opened or closed by the user, with the bands it closes in turn.
    void Expande(Banda banda);
    void Recolhe(Banda banda);

    // The choosers' lists: themes, events (code and caption) and songs, by name.
    QStringList Temas() const;
    Opcoes Eventos() const;
    Opcoes Musicas() const;
    // A choice made in a chooser.
    void EscolheTema(const QString &tema);
    void EscolheEvento(int codigo, const QString &nome);
    void EscolheMusica(int codigo);
    // "Limpa" on the songs root: the tree and the home list without songs.
    void Limpa();

    // The home list of the songs, all of them or those of a theme or event.
    static QString ListaDeMusicas(Banda banda);

private:
    void abre(Banda banda, bool aberta);
    void recolheOutras(std::initializer_list<Banda> bandas);
    void todasAsMusicas();
    void mostraLista(bool &carregando, const QString &titulo, Banda banda, const QVariant &parametro);

    ArvoreMusicas &m_construtor;
    U_ChangeNode &m_navegacao;
    RecordStateProtocol &m_estado;
    JetConnection &m_db;
    MessageService &m_mensagens;
    std::function<void(Banda, bool)> m_aoMudar;
    std::array<bool, kBandas> m_abertas{};
    // Off while one band's expansion closes others, so that closing "Todas as
    // Músicas" from there does not fill the tree again.
    bool m_bandasHabilitadas = true;
};
