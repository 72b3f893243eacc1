#pragma once

#include "core/mainsettings/TMainSettings.h"

#include <QString>

#include <functional>
#include <memory>

class AcoesMusica;
class ArrasteMusica;
class AcoesRepertorio;
class ArquivosMusicais;
class ArvoreMusicas;
class ArvoreRepertorio;
class BandasMusicas;
class DesktopProcessService;
class IconesDeArquivo;
class ProcessService;
class RegistroRepertorio;
class TdmHinarios;
class TdmMusicas;
struct RegistrationPoints;

// The songs in the main window: the songs, hymnals, themes and keywords trees' builders, the songs view's
// bands, the song and
// song-file actions of its menus, the song page and the five song-file pages,
// and the home list of the songs root.
class RegistroMusicas
{
public:
    RegistroMusicas();
    ~RegistroMusicas();

    // The program that opens files; the desktop's when none is given.
    void SetProcessos(ProcessService *processos) { m_processos = processos; }
    // Opens a help page of the program folder ("Help/...").
    using AbreAjuda = std::function<void(const QString &pagina)>;
    void SetAjuda(AbreAjuda abreAjuda) { m_ajuda = std::move(abreAjuda); }
    void Registra(RegistrationPoints &pontos);

    // Present once registered.
    AcoesMusica *Acoes() const { return m_acoes.get(); }
    BandasMusicas *Bandas() const { return m_bandas.get(); }
    TdmMusicas *Musicas() const { return m_dm.get(); }
    AcoesRepertorio *Repertorio() const;
    ArvoreRepertorio *ArvoreDoRepertorio() const { return m_repertorio.get(); }

private:
    void registraBandas(RegistrationPoints &pontos);
    void registraAcoes(RegistrationPoints &pontos);
    void registraTransposicoes(RegistrationPoints &pontos);
    void registraPaginas(RegistrationPoints &pontos);

    ProcessService *m_processos = nullptr;
    AbreAjuda m_ajuda;
    TMainSettings m_escolhaDoFilho;
    std::unique_ptr<DesktopProcessService> m_desktop;
    std::unique_ptr<TdmMusicas> m_dm;
    std::unique_ptr<TdmHinarios> m_hinarios;
    std::unique_ptr<ArquivosMusicais> m_arquivos;
    std::unique_ptr<IconesDeArquivo> m_icones;
    std::unique_ptr<ArvoreMusicas> m_arvore;
    std::unique_ptr<ArvoreRepertorio> m_repertorio;
    std::unique_ptr<BandasMusicas> m_bandas;
    std::unique_ptr<AcoesMusica> m_acoes;
    std::unique_ptr<ArrasteMusica> m_arraste;
    std::unique_ptr<RegistroRepertorio> m_registroRepertorio;
};
