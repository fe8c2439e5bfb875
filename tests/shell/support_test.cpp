/*
 * Tests what a player can do from the error, support and rating screens: send a report, copy it
 * when sending fails, open the support page and rate the game. Reports travel over a real socket
 * to a small server on the loopback address. That server has no thread of its own and moves on
 * only when polled, so the loop that waits for the popup's button also drives the server. The
 * fixture opens an error popup in the menu and clicks its extra button, and each report test
 * decides whether and how the server answers.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <thread>

#include "engine/data/base64.h"
#include "engine/ui/image.h"
#include "services/device/device_service.h"
#include "shell/start_up_test.h"
#include "shell/support/customer_support.h"
#include "shell/support/error_popup.h"
#include "shell/support/error_reporting.h"

namespace corvane {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A web server on this machine that answers when it is polled.
class LoopbackServer {
public:
    // The port is left at zero, so the system picks a free one and test runs side by side do not
    // collide. The address can be put together only after getsockname has read that port back.
    LoopbackServer() {
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof local;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);
        address = "http://127.0.0.1:" + toText(ntohs(local.sin_port)) + "/report";
        // A proxy set in the environment could otherwise receive the requests meant for this
        // machine.
        setenv("no_proxy", "127.0.0.1", 1);
    }
    ~LoopbackServer() {
        // Without a client this is still -1, and closing it fails without any effect.
        close(connection);
        close(listener);
    }

    // Does one step of the exchange and returns, so it has to be called until the whole request is
    // in. The status goes out only once the request ends with the expected body, because a request
    // may arrive in several pieces.
    void answerOnce(std::string_view status, const std::string& expectedBody) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // With no client waiting, accept returns -1 at once; the receive below then fails too, and
        // the next poll tries again.
        if (connection < 0) connection = accept(listener, nullptr, nullptr);
        char buffer[4096];
        // The accepted socket does not take over the listener's non-blocking mode, so the flag is
        // needed to keep the test's thread from hanging here.
        const ssize_t count = recv(connection, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count <= 0) return;
        request.append(buffer, static_cast<std::size_t>(count));
        const std::string answer = "HTTP/1.1 " + std::string(status) + "\r\nContent-Length: 0\r\n\r\n";
        // The zero content length tells the client that the answer is complete although the
        // connection stays open. If the client has gone, the flag turns the signal that would end
        // the process into a plain error.
        if (request.ends_with(expectedBody)) send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    std::string address;
    std::string request;

private:
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int connection = -1;
};

class Support : public StartUpTest {
protected:
    // Returns with the click already made: the report is then on its way, or, with an empty
    // address, the button already offers the copy.
    PopupHandler& report(const std::string& address) {
        launchIntoMenu(R"({"ErrorHandling": {"BlockReportURL": ")" + address + R"("}})");
        PopupHandler& popup = *SceneObject::findByName("Canvas/Popups")->findChild("Popup")->find<PopupHandler>();
        showErrorPopup(popup, {.header = "Info", .message = "Broken", .code = "2.100.0", .okButton = "EXIT"});
        popup.AdditionalButton->click();
        return popup;
    }

    void serve(PopupHandler& popup, std::string_view status) {
        // Built a second time from the same popup, so it must come out equal to the body that was
        // posted, or the server would never answer.
        const std::string body = popup.find<ErrorReporting>()->BuildReportData();
        EXPECT_TRUE(runUntil([&] {
            server.answerOnce(status, body);
            return popup.AdditionalButtonText->text() != "PLEASE WAIT...";
        }));
    }

    LoopbackServer server;
};

TEST_F(Support, AReportIsPostedAndTheButtonRecoversWhenThePopupCloses) {
    PopupHandler& popup = report(server.address);
    // Taken while the report is under way; closing the popup after the answer has to bring back
    // this same sprite.
    const AssetRef<Sprite> look = popup.AdditionalButtonImage->sprite;
    serve(popup, "200 OK");
    EXPECT_THAT(server.request, HasSubstr("POST /report"));
    EXPECT_THAT(server.request, HasSubstr("Content-Type: text/plain;charset=UTF-8"));
    EXPECT_EQ(popup.AdditionalButtonText->text(), "REPORT SENT");
    EXPECT_FALSE(popup.AdditionalButton->isInteractable());
    popup.ClosePopup();
    EXPECT_TRUE(popup.AdditionalButton->isInteractable());
    EXPECT_TRUE(popup.AdditionalButtonImage->sprite == look);
}

TEST_F(Support, APopupClosedWhileItsReportIsOnItsWayOpensAgainWithALiveButton) {
    PopupHandler& popup = report(server.address);
    ASSERT_EQ(popup.AdditionalButtonText->text(), "PLEASE WAIT...");
    EXPECT_FALSE(popup.AdditionalButton->isInteractable());
    // The server is never polled in this test, so the report is still unanswered when the popup
    // closes.
    popup.ClosePopup();
    showErrorPopup(popup, {.header = "Info", .message = "Broken", .code = "2.100.0", .okButton = "EXIT"});
    EXPECT_TRUE(popup.AdditionalButton->isInteractable());
}

TEST_F(Support, ARefusedReportCanBeCopiedInstead) {
    PopupHandler& popup = report(server.address);
    serve(popup, "500 Oops");
    // After the refusal the same button copies the report, as Base64, instead of sending it.
    popup.AdditionalButton->click();
    const std::vector<std::uint8_t> bytes = fromBase64(service<DeviceService>().clipboard()).value();
    // The fields must come in this order. The userId must have a value, while appid, gv, aid, did,
    // cc and osv may be empty.
    EXPECT_THAT(
        std::string(bytes.begin(), bytes.end()),
        ContainsRegex(
            "^appid=.*\ngv=.*\nec=2.100.0\naid=.*\ndid=.*\ncc=.*\nuserId=.+\ndm=Desktop\nosn=android\nosv=[^\n]*\n$"));
    // This press leaves the player with the error itself: the message "Broken" and the code
    // 2.100.0 show in capitals as one text, and the extra button is gone.
    popup.OkButton->click();
    EXPECT_EQ(popup.PopupText->text(), "BROKEN\n(ERROR: 2.100.0)");
    EXPECT_EQ(popup.OkButtonText->text(), "EXIT");
    EXPECT_FALSE(popup.AdditionalButton->object().isActive());
}

TEST_F(Support, WithoutAnAddressNothingIsPosted) {
    EXPECT_EQ(report("").AdditionalButtonText->text(), "COPY");
    EXPECT_TRUE(journal("http", "post").empty());
}

// An empty address from the remote configuration leaves the bare query, which the device does not open.
TEST_F(Support, TheSupportPageNeedsAnAddressButNoBackend) {
    for (const char* remote : {R"({"Support": {"SupportURL": ""}})", "{}"}) {
        relaunch(remote);
        spawn("{TolvCustomerSupport: {}, SupportButton: {}}")->find<SupportButton>()->SupportButtonClicked();
    }
    // One entry for each round, in order. In the first, the quote right before the question mark
    // shows that nothing precedes the query.
    EXPECT_THAT(journal("device", "address"),
                ElementsAre(testing::AllOf(HasSubstr("\"?appid=0&aid=0&did=0&sid="), HasSubstr("false")),
                            testing::AllOf(HasSubstr("/support?appid=0&aid=0&did=0&sid="), Not(HasSubstr(" ")))));
}

TEST_F(Support, RatingOpensTheStoreAndIsRemembered) {
    const Ref<SceneObject> popup = spawn("{from: Prefabs/Popups/RateUs, active: true}");
    EXPECT_FALSE(SceneObject::findByName("FiveStars"));
    SceneObject::findByName("Rate")->find<Button>()->click();
    EXPECT_THAT(journal("device", "address"), ElementsAre(HasSubstr("/store")));
    EXPECT_TRUE(hub().SawRateUsPopup());
    EXPECT_FALSE(popup->isActive() || hub().getAndroidBackButton());
}

}  // namespace

}  // namespace corvane
