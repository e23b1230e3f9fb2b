/*
 * Fetches the promotion feed shortly after the start and copies what it says into KS_Interface.
 * Start begins FetchFeed if a host is configured, and that ends in ReadFeed. The feed is walked
 * twice: sale entries count if they are for this game, app entries if they are for another.
 */
#include "services/promo/ks_sale.h"

#include "core/scene/singleton.h"
#include "core/util/parse.h"
#include "engine/data/xml.h"
#include "engine/log.h"
#include "engine/net/http.h"
#include "services/ks_interface.h"
#include "services/service_settings.h"

namespace dusk {
namespace {

constexpr std::string_view kFeedPath = "/more_game/files/android.xml";
constexpr float kFetchDelaySeconds = 2;
constexpr std::size_t kMaxFeedBytes = 256 << 10;

// Throws instead of returning 0, so a malformed number ends the reading in ReadFeed's catch.
int IntegerOf(const Xml& element) {
  const std::string text = element.Text();
  if (Utils::IsInt(text)) return Utils::GetInt(text);
  throw DataError("feed: " + element.Name() + " is not an integer");
}

}  // namespace

void KS_Sale::ReadFeed(std::string_view text, std::string_view idGame) {
  // FetchFeed passes an empty text when the download failed.
  if (text.empty() || text == "Page not found") return Log::Debug("don't load!");

  KS_Interface& facade = *KS_Interface::Current;
  const auto isThisGame = [&](const Xml& entry) { return entry["link"].Text().find(idGame) != std::string::npos; };
  try {
    const Xml feed = Xml::Parse(text, "feed");
    for (const Xml& sale : feed.Select("/moregames/sale")) {
      // The status is read before the link, so a malformed one ends the reading even in another
      // game's entry. If several entries apply, the last one sets the proportion.
      if (IntegerOf(sale["status"]) == 0 || !isThisGame(sale)) continue;
      facade.propo_sale = static_cast<float>(IntegerOf(sale["proportion"]));
      facade.saleEnable = 1;
    }
    for (const Xml& app : feed.Select("/moregames/app")) {
      if (isThisGame(app)) continue;
      // The two lists grow together: RandomApp picks one index and uses it for both the icon and
      // the link.
      facade.linkIcon.push_back(app["icon"].Text());
      facade.linkApp.push_back(app["link"].Text());
    }
  } catch (const DataError& error) {
    Log::Warning("{}", error.what());
  }
}

void KS_Sale::Start() {
  if (!KeepFirstInstance(current, this)) return;
  if (std::string host = ServiceSetting("feedHost"); !host.empty()) StartRoutine(FetchFeed(host));
}

Routine KS_Sale::FetchFeed(std::string host) {
  co_await Seconds(kFetchDelaySeconds);
  // The path begins with a slash, so "host/" would otherwise give two in a row.
  if (host.ends_with('/')) host.pop_back();
  const HttpRequest get{.url = host.append(kFeedPath), .maxResponseBytes = kMaxFeedBytes};
  const WebRequest request = Http::Send(get);
  while (!request.IsDone()) co_await NextFrame();
  ReadFeed(request.Response().IsSuccess() ? request.Response().body : std::string(), ApplicationId());
}

}  // namespace dusk
