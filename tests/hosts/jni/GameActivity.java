package app.pocketclinic;

/** The least that an app's activity must have, writing down the requests that reach it. */
public class GameActivity {
    static {
        System.loadLibrary("pocketclinic");
    }

    private static String requests = "";

    public static String takeRequests() {
        String taken = requests.trim();
        requests = "";
        return taken;
    }

    public static void IntertialCall() { requests += " IntertialCall"; }
    public static void BannerShow_Header() { requests += " BannerShow_Header"; }
    public static void BannerShow_Footer() { requests += " BannerShow_Footer"; }
    public static void BannerHide() { requests += " BannerHide"; }
    public static void GoBack() { requests += " GoBack"; }
    public static void Share() { requests += " Share"; }
    public static void RateGame() { requests += " RateGame"; }
    public static void MoreGame() { requests += " MoreGame"; }
    public static void ImagePermission() { requests += " ImagePermission"; }
    public static void ImageAddInJava() { requests += " ImageAddInJava"; }

    public static void misbehave() {
        throw new IllegalStateException("no advertisement is ready");
    }
}
