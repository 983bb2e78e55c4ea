#include "sound/Geluidsmodule.h"

#include "shell/Logboek.h"
#include "sound/Geluidsmotor.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tralalino {

// Stands in for one of the engine's players. Before the engine is there it keeps the file and
// whether a play is wanted, and reports that play as playing, so a screen waiting for its end
// keeps waiting; once connected, it passes the wish on and everything after it.
class Geluidsmodule::Doorgever : public MediaSpeler {
public:
    void setFile(const QString& pad) override {
        bestand_ = pad;
        if (doel_)
            doel_->setFile(pad);
    }
    void play() override {
        if (doel_)
            doel_->play();
        else
            speelt_ = !stil_;
    }
    void stop() override {
        if (doel_)
            doel_->stop();
        speelt_ = false;
    }
    int playState() const override {
        if (doel_)
            return doel_->playState();
        return speelt_ ? Speelt : Gestopt;
    }
    double positie() const override { return doel_ ? doel_->positie() : -1; }
    void zetTempo(int procent) override {
        tempo_ = procent;
        if (doel_)
            doel_->zetTempo(procent);
    }
    int tempo() const override { return doel_ ? doel_->tempo() : tempo_; }

    void verbind(MediaSpeler& doel) {
        doel_ = &doel;
        if (!bestand_.isEmpty())
            doel_->setFile(bestand_);
        doel_->zetTempo(tempo_);
        if (std::exchange(speelt_, false))
            doel_->play();
    }
    // No engine will come: every play ends at once.
    void zwijg() {
        stil_ = true;
        speelt_ = false;
    }

private:
    MediaSpeler* doel_ = nullptr;
    QString bestand_;
    int tempo_ = 100;
    bool speelt_ = false;
    bool stil_ = false;
};

Geluidsmodule::Geluidsmodule()
    : speler1_(std::make_unique<Doorgever>()), speler2_(std::make_unique<Doorgever>()) {}

Geluidsmodule::~Geluidsmodule() {
    if (lader_.joinable())
        lader_.join();
    // The engine first: its players are the ones the stand-ins pass on to.
    motor_.reset();
}

QString Geluidsmodule::standaardModule() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/modules/geluid.so");
}

void Geluidsmodule::laad(const QString& module, const QString& soundfont) {
    if (lader_.joinable())
        return;
    lader_ = std::thread([this, module, soundfont] {
        QLibrary bibliotheek(module);
        // Stays loaded: the engine's threads run its code until the program ends.
        const auto maak = reinterpret_cast<MaakGeluidsmotor>(
            bibliotheek.load() ? bibliotheek.resolve(MaakGeluidsmotorNaam) : nullptr);
        if (!maak)
            qCWarning(lcSound).noquote()
                << QStringLiteral("geluidsmodule niet te laden (%1); er klinkt niets")
                       .arg(bibliotheek.errorString());
        else
            motor_.reset(maak(soundfont.toUtf8().constData()));
        QMetaObject::invokeMethod(
            &context_, [this] { verbind(); }, Qt::QueuedConnection);
    });
}

void Geluidsmodule::verbind() {
    if (!motor_) {
        speler1_->zwijg();
        speler2_->zwijg();
        return;
    }
    speler1_->verbind(motor_->MediaPlayer1());
    speler2_->verbind(motor_->MediaPlayer2());
    verbonden_ = true;
}

MediaSpeler& Geluidsmodule::MediaPlayer1() {
    return *speler1_;
}
MediaSpeler& Geluidsmodule::MediaPlayer2() {
    return *speler2_;
}
bool Geluidsmodule::verbonden() const {
    return verbonden_;
}

} // namespace tralalino
