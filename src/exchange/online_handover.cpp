#include "exchange/online_handover.h"

#include "core/atomic_file.h"
#include "core/program_texts.h"

#include <QDir>
#include <QSaveFile>

namespace tw::exchange {

HandOverAction handOverAction(int target)
{
    switch (target) {
    case 0:
        return HandOverAction::WriteTipFile;
    case 2:
        return HandOverAction::ClickScript;
    default:
        return HandOverAction::BasketLink;
    }
}

QString linkNotOpenedHint(const QString& portalName)
{
    return uiText("handover.link_not_opened").arg(portalName);
}

BasketHandOverOutcome runBasketHandOver(const BasketHandOverParams& params, const BasketHandOverHooks& hooks)
{
    BasketHandOverOutcome out;
    const BasketInput& input = params.input;
    const auto response =
        hooks.fetch(baseLinkRequest(params.lottoHost, input.portal, input.tipCount, params.proxy));
    if (!response) {
        out.error = response.error().message;
        return out;
    }
    const BaseLinkAnswer answer = interpretBaseLinkAnswer(*response, params.settings.defaultBaseLink);
    if (answer.kind == BaseLinkAnswer::Kind::Notice) {
        out.noticePath = QDir(params.home).filePath(kNoticePageName);
        if (Status written = writeFileAtomically(out.noticePath, answer.notice); !written) {
            out.error = written.error().message;
            return out;
        }
        hooks.open(QUrl::fromLocalFile(out.noticePath));
        out.end = BasketHandOverOutcome::End::Notice;
        return out;
    }
    out.fromService = answer.fromService;
    out.links = basketLinks(answer.link, input);
    for (qsizetype i = 0; i < out.links.size(); ++i) {
        if (i > 0 && hooks.waitBeforeSecondLink)
            hooks.waitBeforeSecondLink();
        const QString& link = out.links[i];
        if (params.linkPage) {
            QString name =
                i == 0 ? params.settings.brokerName(params.target) : params.settings.portalDisplayName();
            if (name.isEmpty())
                name = params.settings.portalDisplayName();
            const QString page = QDir(params.home).filePath(kLinkPageName);
            if (auto st = writeLinkPage(page, name, link); !st) {
                out.error = st.error().message;
                return out;
            }
            hooks.open(QUrl::fromLocalFile(page));
        } else {
            hooks.open(QUrl::fromEncoded(link.toUtf8()));
            if (hooks.status)
                hooks.status(linkNotOpenedHint(params.settings.portalDisplayName()));
        }
    }
    out.end = BasketHandOverOutcome::End::Opened;
    return out;
}

} // namespace tw::exchange
